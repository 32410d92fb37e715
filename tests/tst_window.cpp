// SPDX-License-Identifier: MIT
#include "calculator_project.h"
#include "design.h"
#include "form_host_access.h"
#include "qt_text.h"
#include "widget_fixture.h"

#include <QAccessible>
#include <QApplication>
#include <QTest>

#include <algorithm>
#include <ctime>
#include <memory>
#include <string>

using addcalc::runtime::ControlDesign;
using addcalc::runtime::ControlKind;
using addcalc::runtime::EntryField;
using addcalc::runtime::FontDesign;
using addcalc::runtime::FormDesign;
using addcalc::runtime::FormHost;
using addcalc::runtime::qtText;
using addcalc::runtime::twipsToPixels;
using addcalc::window::calculatorDesign;
using addcalc::window::calculatorProject;

namespace {

const ControlDesign &control(std::string_view name)
{
    const auto controls = calculatorDesign().controls;
    return *std::ranges::find(controls, name, &ControlDesign::name);
}

} // namespace

class TestWindow : public QObject
{
    Q_OBJECT

public:
    static void initMain() { useOffscreenPlatformUnlessSet(); }

private slots:
    void init();
    void cleanup();

    void windowHasItsCaptionAndClientSize();
    void controlsStandWhereTheDesignPutsThem_data();
    void controlsStandWhereTheDesignPutsThem();
    void keysFormTheirRowsAndColumns();
    void entryIsUnlimitedAndRightAligned();
    void labelIsRightAlignedAndTakesNoFocus();
    void keysAreNeitherDefaultNorAccessKeys();
    void focusStartsOnZeroAndTabWalksTheDesignOrder();
    void clicksRunTheProcedures_data();
    void clicksRunTheProcedures();
    void typedEntryCountsAsKeyed();
    void spaceOnAFocusedKeyClicksIt();
    void screenReadersFindEveryControl();
    void longTotalIsShownWhole_data();
    void longTotalIsShownWhole();
    void longEntryLeavesTheProgramIdle();

private:
    std::unique_ptr<UnexpectedMessageBoxes> unexpectedBoxes;
    std::unique_ptr<FormHost> host;
    FormHostAccess ui() { return {*host}; }
};

void TestWindow::init()
{
    unexpectedBoxes = std::make_unique<UnexpectedMessageBoxes>();
    host = std::make_unique<FormHost>(calculatorProject());
    host->load();
    QVERIFY(QTest::qWaitForWindowExposed(&ui().window()));
}

void TestWindow::cleanup()
{
    host.reset();
    QVERIFY2(unexpectedBoxes->words.isEmpty(), qPrintable(unexpectedBoxes->failure()));
}

void TestWindow::windowHasItsCaptionAndClientSize()
{
    const FormDesign &design = calculatorDesign();
    QCOMPARE(ui().window().windowTitle(), "Addition Calculator");
    QCOMPARE(ui().window().size(), ui().designedSize(design));
    QCOMPARE(ui().entry()->text(), "0");
    QCOMPARE(ui().total()->text(), "Total: 0");
}

void TestWindow::controlsStandWhereTheDesignPutsThem_data()
{
    QTest::addColumn<int>("index");
    const auto controls = calculatorDesign().controls;
    for (size_t i = 0; i < controls.size(); ++i)
        QTest::newRow(std::string(controls[i].name).c_str()) << static_cast<int>(i);
}

// In the window's pixels at the scale in force: tst_large_fonts runs this check with fonts set
// for denser screens, and tst_end_to_end clicks at these places on a real X server.
void TestWindow::controlsStandWhereTheDesignPutsThem()
{
    QFETCH(int, index);
    const ControlDesign &design = calculatorDesign().controls[index];

    const QWidget *control = ui().window().findChild<QWidget *>(qtText(design.name));
    QVERIFY(control);
    QCOMPARE(control->geometry(), ui().designedPlace(design));
    switch (design.kind) {
    case ControlKind::Button:
        QVERIFY(qobject_cast<const QPushButton *>(control));
        QCOMPARE(static_cast<const QPushButton *>(control)->text(), qtText(design.caption));
        break;
    case ControlKind::TextBox:
        QVERIFY(qobject_cast<const EntryField *>(control));
        break;
    case ControlKind::Label:
        QVERIFY(qobject_cast<const QLabel *>(control));
        break;
    }
    const FontDesign font = design.font.value_or(calculatorDesign().font);
    QCOMPARE(control->font().family(), qtText(font.family));
    QCOMPARE(control->font().pointSizeF(), font.pointSize);
    QCOMPARE(control->font().weight(), QFont::Weight(font.weight));
    QVERIFY(!control->font().italic());
    QVERIFY(!control->font().underline());
    QVERIFY(!control->font().strikeOut());
}

// What the layout is meant to be, in pixels, whatever the numbers in the design.
void TestWindow::keysFormTheirRowsAndColumns()
{
    const auto place = [this](const char *name) { return ui().key(name)->geometry(); };
    const QList<QStringList> rows{{"cmdOff", "cmdCC", "cmdCE"},
                                  {"cmd7", "cmd8", "cmd9"},
                                  {"cmd4", "cmd5", "cmd6"},
                                  {"cmd1", "cmd2", "cmd3"},
                                  {"cmd0", "cmdAdd"}};
    for (qsizetype row = 0; row < rows.size(); ++row) {
        // The first key row is 300 twips high, the digit rows 495, each right under the last.
        const int height = twipsToPixels(row == 0 ? 300 : 495, ui().window().logicalDpiY());
        const QRect first = place(qPrintable(rows[row].first()));
        if (row > 0)
            QCOMPARE(first.top(), place(qPrintable(rows[row - 1].first())).bottom() + 1);
        for (qsizetype column = 0; column < rows[row].size(); ++column) {
            const QRect key = place(qPrintable(rows[row][column]));
            QCOMPARE(key.top(), first.top());
            QCOMPARE(key.height(), height);
            // Neighbouring keys overlap by one pixel, and the columns line up from row to row.
            if (column > 0)
                QCOMPARE(key.left(), place(qPrintable(rows[row][column - 1])).right());
            if (row > 0 && column < rows[row - 1].size())
                QCOMPARE(key.left(), place(qPrintable(rows[row - 1][column])).left());
        }
    }
    // "+" beside "0" is as wide as two digit keys that overlap: the second and third columns.
    QCOMPARE(place("cmdAdd").width(), 2 * place("cmd0").width() - 1);
    QCOMPARE(place("cmdAdd").right(), place("cmd3").right());
}

// A short text stands at the right end of the entry; a long one shows its end, where the cursor
// is, and keeps all of it.
void TestWindow::entryIsUnlimitedAndRightAligned()
{
    EntryField *entry = ui().entry();
    const QRect inside = entry->contentsRect();
    entry->setText("12");
    const QRect last = entry->characterRect(1);
    QVERIFY(!last.isEmpty());
    QVERIFY2(
        last.right() > inside.right() - 8 && last.right() <= inside.right(),
        qPrintable(QString("last digit ends at %1 of %2").arg(last.right()).arg(inside.right())));
    QVERIFY(entry->characterRect(0).left() > inside.center().x());

    const QString longText(100'000, '7');
    entry->setText(longText);
    QCOMPARE(entry->text(), longText);
    QCOMPARE(entry->cursorPosition(), longText.size());
    QVERIFY(entry->characterRect(0).isEmpty());
    QVERIFY(entry->characterRect(longText.size() - 1).right() <= inside.right());
    QVERIFY(!entry->characterRect(longText.size() - 1).isEmpty());
}

void TestWindow::labelIsRightAlignedAndTakesNoFocus()
{
    QVERIFY(ui().total()->alignment() & Qt::AlignRight);
    QCOMPARE(ui().total()->focusPolicy(), Qt::NoFocus);
}

void TestWindow::keysAreNeitherDefaultNorAccessKeys()
{
    const auto keys = ui().window().findChildren<QPushButton *>();
    QCOMPARE(keys.size(), 14);
    for (const QPushButton *key : keys) {
        QVERIFY2(!key->isDefault() && !key->autoDefault(), qPrintable(key->objectName()));
        QVERIFY2(key->shortcut().isEmpty(), qPrintable(key->objectName()));
    }
}

void TestWindow::focusStartsOnZeroAndTabWalksTheDesignOrder()
{
    ui().window().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&ui().window()));
    QCOMPARE(QApplication::focusWidget(), ui().key("cmd0"));

    const QStringList expected{"cmd1",       "cmd2",   "cmd3",  "cmd4",  "cmd5",
                               "cmd6",       "cmd7",   "cmd8",  "cmd9",  "cmdAdd",
                               "txtNumbers", "cmdOff", "cmdCC", "cmdCE", "cmd0"};
    QStringList walked;
    for (qsizetype i = 0; i < expected.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        walked << QApplication::focusWidget()->objectName();
    }
    QCOMPARE(walked, expected);
}

void TestWindow::clicksRunTheProcedures_data()
{
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("total");

    // clang-format off
    QTest::newRow("12 then 7")          << QStringList{"cmd1", "cmd2", "cmd7"}                                                         << "127"        << "Total: 0";
    QTest::newRow("127 added")          << QStringList{"cmd1", "cmd2", "cmd7", "cmdAdd"}                                               << "0"          << "Total: 127";
    QTest::newRow("123 + 45 +")         << QStringList{"cmd1", "cmd2", "cmd3", "cmdAdd", "cmd4", "cmd5", "cmdAdd"}                     << "0"          << "Total: 168";
    QTest::newRow("every digit")        << QStringList{"cmd9", "cmd8", "cmd7", "cmd6", "cmd5", "cmd4", "cmd3", "cmd2", "cmd1", "cmd0"} << "9876543210" << "Total: 0";
    QTest::newRow("CC keeps the total") << QStringList{"cmd5", "cmdAdd", "cmd7", "cmdCC"}                                              << "0"          << "Total: 5";
    QTest::newRow("CE clears both")     << QStringList{"cmd5", "cmdAdd", "cmd7", "cmdCE"}                                              << "0"          << "Total: 0";
    // clang-format on
}

void TestWindow::clicksRunTheProcedures()
{
    QFETCH(QStringList, keys);
    QFETCH(QString, entry);
    QFETCH(QString, total);
    ui().click(keys);
    QCOMPARE(ui().entry()->text(), entry);
    QCOMPARE(ui().total()->text(), total);
}

void TestWindow::typedEntryCountsAsKeyed()
{
    ui().entry()->setText({});
    QTest::keyClicks(ui().entry(), "2.5");
    ui().click({"cmd4"});
    QCOMPARE(ui().entry()->text(), "29");
}

void TestWindow::spaceOnAFocusedKeyClicksIt()
{
    QPushButton *five = ui().key("cmd5");
    five->setFocus();
    QTest::keyClick(five, Qt::Key_Space);
    QCOMPARE(ui().entry()->text(), "5");
}

void TestWindow::screenReadersFindEveryControl()
{
    ui().click({"cmd1", "cmd2", "cmd3", "cmdAdd", "cmd9"});

    QAccessibleInterface *window = QAccessible::queryAccessibleInterface(&ui().window());
    QVERIFY(window);
    QStringList keyNames;
    QAccessibleInterface *entry = nullptr;
    QAccessibleInterface *total = nullptr;
    for (int i = 0; i < window->childCount(); ++i) {
        QAccessibleInterface *child = window->child(i);
        if (child->role() == QAccessible::Button)
            keyNames << child->text(QAccessible::Name);
        if (child->role() == QAccessible::EditableText)
            entry = child;
        if (child->role() == QAccessible::StaticText)
            total = child;
    }
    keyNames.sort();
    QCOMPARE(
        keyNames,
        (QStringList{"+", "0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "CC", "CE", "Off"}));
    QVERIFY(entry);
    QCOMPARE(entry->text(QAccessible::Name), "Entry");
    QCOMPARE(entry->text(QAccessible::Value), "9");
    QVERIFY(total);
    QCOMPARE(total->text(QAccessible::Name), "Total: 123");
}

void TestWindow::longTotalIsShownWhole_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("caption");

    // clang-format off
    QTest::newRow("fifteen digits, negative") << "-123456789012345"     << "Total: -123456789012345";
    QTest::newRow("longest there is")         << "-1.7976931348623e308" << "Total: -1.7976931348623E+308";
    // clang-format on
}

void TestWindow::longTotalIsShownWhole()
{
    QFETCH(QString, typed);
    QFETCH(QString, caption);
    const QRect designed = ui().designedPlace(control("lblTotal"));

    ui().entry()->setText(typed);
    ui().click({"cmdAdd"});
    QLabel *total = ui().total();
    QCOMPARE(total->text(), caption);
    QVERIFY(total->contentsRect().width() >= total->fontMetrics().horizontalAdvance(caption));
    QCOMPARE(total->geometry().top(), designed.top());
    QVERIFY(total->geometry().left() >= 0);
    QVERIFY(total->geometry().right() < ui().window().width());

    ui().click({"cmdCE"});
    QCOMPARE(total->geometry(), designed);
}

namespace {

// The CPU time of the whole process, all its threads.
double cpuSeconds()
{
    return double(std::clock()) / CLOCKS_PER_SEC;
}

} // namespace

// A pasted text of megabytes must cost no more to keep on screen than a short one: the cursor
// blinks, and each blink repaints only what shows. Laying out the whole text on a repaint takes
// seconds at this length, so the program would be busy all the time.
void TestWindow::longEntryLeavesTheProgramIdle()
{
    EntryField *entry = ui().entry();
    entry->setFocus();
    QVERIFY(QTest::qWaitForWindowActive(&ui().window()));
    entry->setText(QString(10'000'000, u'7'));
    QTest::qWait(200);

    const double before = cpuSeconds();
    QTest::qWait(2000);
    const double busy = cpuSeconds() - before;
    QVERIFY2(busy < 0.2, qPrintable(QString("%1 s of CPU in 2 s idle").arg(busy)));
}

QTEST_MAIN(TestWindow)
#include "tst_window.moc"
