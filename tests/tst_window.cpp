// SPDX-License-Identifier: MIT
#include "calculator_project.h"
#include "form_host_access.h"
#include "widget_fixture.h"

#include <QAccessible>
#include <QApplication>
#include <QTest>

#include <memory>

using addcalc::runtime::FormHost;
using addcalc::window::calculatorProject;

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
    QCOMPARE(ui().window().windowTitle(), "Addition Calculator");
    QCOMPARE(ui().window().size(), QSize(217, 267));
    QCOMPARE(ui().entry()->text(), "0");
    QCOMPARE(ui().total()->text(), "Total: 0");
}

void TestWindow::controlsStandWhereTheDesignPutsThem_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QRect>("place");
    QTest::addColumn<double>("points");
    QTest::addColumn<bool>("bold");

    // Pixels at 15 twips each. Digit keys are 13.5 pt bold, "+" 13.5 pt regular, the rest take
    // the window's 8.25 pt.
    // clang-format off
    QTest::newRow("CE")    << "cmdCE"      << "QPushButton" << "CE"  << QRect(128, 96, 41, 20)  << 8.25 << false;
    QTest::newRow("+")     << "cmdAdd"     << "QPushButton" << "+"   << QRect(88, 215, 81, 33)  << 13.5 << false;
    QTest::newRow("0")     << "cmd0"       << "QPushButton" << "0"   << QRect(48, 215, 41, 33)  << 13.5 << true;
    QTest::newRow("9")     << "cmd9"       << "QPushButton" << "9"   << QRect(128, 116, 41, 33) << 13.5 << true;
    QTest::newRow("8")     << "cmd8"       << "QPushButton" << "8"   << QRect(88, 116, 41, 33)  << 13.5 << true;
    QTest::newRow("7")     << "cmd7"       << "QPushButton" << "7"   << QRect(48, 116, 41, 33)  << 13.5 << true;
    QTest::newRow("6")     << "cmd6"       << "QPushButton" << "6"   << QRect(128, 149, 41, 33) << 13.5 << true;
    QTest::newRow("5")     << "cmd5"       << "QPushButton" << "5"   << QRect(88, 149, 41, 33)  << 13.5 << true;
    QTest::newRow("4")     << "cmd4"       << "QPushButton" << "4"   << QRect(48, 149, 41, 33)  << 13.5 << true;
    QTest::newRow("3")     << "cmd3"       << "QPushButton" << "3"   << QRect(128, 182, 41, 33) << 13.5 << true;
    QTest::newRow("2")     << "cmd2"       << "QPushButton" << "2"   << QRect(88, 182, 41, 33)  << 13.5 << true;
    QTest::newRow("1")     << "cmd1"       << "QPushButton" << "1"   << QRect(48, 182, 41, 33)  << 13.5 << true;
    QTest::newRow("CC")    << "cmdCC"      << "QPushButton" << "CC"  << QRect(88, 96, 41, 20)   << 8.25 << false;
    QTest::newRow("Off")   << "cmdOff"     << "QPushButton" << "Off" << QRect(48, 96, 41, 20)   << 8.25 << false;
    QTest::newRow("entry") << "txtNumbers" << "QLineEdit"   << ""    << QRect(48, 15, 121, 23)  << 8.25 << false;
    QTest::newRow("total") << "lblTotal"   << "QLabel"      << ""    << QRect(80, 48, 90, 20)   << 8.25 << false;
    // clang-format on
}

void TestWindow::controlsStandWhereTheDesignPutsThem()
{
    QFETCH(QString, name);
    QFETCH(QString, kind);
    QFETCH(QString, caption);
    QFETCH(QRect, place);
    QFETCH(double, points);
    QFETCH(bool, bold);

    const QWidget *control = ui().window().findChild<QWidget *>(name);
    QVERIFY(control);
    QCOMPARE(control->metaObject()->className(), kind);
    QCOMPARE(control->geometry(), place);
    if (auto *button = qobject_cast<const QPushButton *>(control))
        QCOMPARE(button->text(), caption);
    QCOMPARE(control->font().family(), "MS Sans Serif");
    QCOMPARE(control->font().pointSizeF(), points);
    QCOMPARE(control->font().weight(), bold ? QFont::Bold : QFont::Normal);
    QVERIFY(!control->font().italic());
    QVERIFY(!control->font().underline());
    QVERIFY(!control->font().strikeOut());
}

void TestWindow::entryIsUnlimitedAndRightAligned()
{
    QLineEdit *entry = ui().entry();
    QVERIFY(!entry->isReadOnly());
    QVERIFY(entry->alignment() & Qt::AlignRight);
    const QString longText(100'000, '7');
    entry->setText(longText);
    QCOMPARE(entry->text(), longText);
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
    ui().entry()->clear();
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
    const QRect designed(80, 48, 90, 20);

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

QTEST_MAIN(TestWindow)
#include "tst_window.moc"
