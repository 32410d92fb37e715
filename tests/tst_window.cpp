// SPDX-License-Identifier: MIT
// The Qt window: its design, tab order, entry and total, and the key cases clicked and typed.
#include "design.h"
#include "paint_counter.h"
#include "toolkit_text.h"
#include "total_menu.h"
#include "verify_step.h"
#include "widget_fixture.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QMimeData>
#include <QStyleHints>
#include <QTest>

#include <algorithm>
#include <memory>
#include <string>

#if defined(__SANITIZE_ADDRESS__)
// GCC ships no <sanitizer/allocator_interface.h>; the runtime has the call all the same.
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#else
#include <malloc.h>
#endif

using addcalc::form::calculatorDesign;
using addcalc::runtime::ControlDesign;
using addcalc::runtime::ControlKind;
using addcalc::runtime::FontDesign;
using addcalc::runtime::FormDesign;
using addcalc::runtime::qtText;
using addcalc::runtime::twipsToPixels;

namespace {

const ControlDesign &control(std::string_view name)
{
    const auto controls = calculatorDesign().controls;
    return *std::ranges::find(controls, name, &ControlDesign::name);
}

// Where the entry shows its cursor, in the entry's own pixels.
int cursorX(QLineEdit *entry)
{
    // QLineEdit places its text as it paints.
    entry->repaint();
    return entry->inputMethodQuery(Qt::ImCursorRectangle).toRect().center().x();
}

// The bytes the program holds on its heap, whichever allocator serves it.
size_t heapInUse()
{
#if defined(__SANITIZE_ADDRESS__)
    return __sanitizer_get_current_allocated_bytes();
#else
    const struct mallinfo2 heap = mallinfo2();
    return heap.uordblks + heap.hblkhd;
#endif
}

// The controls Tab reaches from the one focused, once round the window.
QStringList tabWalk()
{
    QStringList walked;
    const QWidget *start = QApplication::focusWidget();
    do {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        walked << QApplication::focusWidget()->objectName();
    } while (QApplication::focusWidget() != start && walked.size() < 20);
    return walked;
}

} // namespace

class TestWindow : public WidgetTest
{
    Q_OBJECT

private slots:
    void windowHasItsCaptionAndClientSize();
    void controlsStandWhereTheDesignPutsThem_data();
    void controlsStandWhereTheDesignPutsThem();
    void keysFormTheirRowsAndColumns();
    void entryIsUnlimitedAndRightAligned();
    void longEntryTakesKeysAndUndoAsAShortOne();
    void labelIsRightAlignedAndTakesNoFocus();
    void totalIsCopiedAsItsNumberAlone();
    void mouseSelectsTheTotalAndTheFocusStays();
    void keysAreNeitherDefaultNorAccessKeys();
    void focusStartsOnZeroAndTabWalksTheDesignOrder();
    void keyCases_data();
    void keyCases();
    void pastedEntryCountsAsKeyed();
    void droppedTextCountsAsKeyed();
    void spaceOnAFocusedKeyClicksIt();
    void screenReadersFindEveryControl();
    void longTotalIsShownWhole_data();
    void longTotalIsShownWhole();
    void longEntryRestsWhileNothingHappens();
    void writingOverALongPasteFreesItsMemoryUnseen();
    void attachmentsFollowTheEntryAfterALongText();
};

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
        QVERIFY(qobject_cast<const QLineEdit *>(control));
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

// A short text stands at the right end of the entry; a long one keeps all of it and shows its end,
// where the cursor is.
void TestWindow::entryIsUnlimitedAndRightAligned()
{
    QLineEdit *entry = ui().entry();
    QVERIFY(!entry->isReadOnly());
    const QRect inside = entry->contentsRect();
    entry->setText("12");
    const int endOfShort = cursorX(entry);
    QVERIFY2(endOfShort > inside.right() - 8,
             qPrintable(QString("the end of 12 at %1 of %2").arg(endOfShort).arg(inside.right())));
    entry->setCursorPosition(0);
    QVERIFY(cursorX(entry) > inside.center().x());

    // Far past the 32767 characters a QLineEdit keeps by default.
    const QString longText(100'000, u'7');
    QApplication::clipboard()->setText(longText);
    entry->setFocus();
    entry->selectAll();
    QTest::keySequence(entry, QKeySequence::Paste);
    QCOMPARE(entry->text(), longText);
    QCOMPARE(entry->cursorPosition(), longText.size());
    const int endOfLong = cursorX(entry);
    QVERIFY2(endOfLong > inside.center().x() && endOfLong <= inside.right(),
             qPrintable(
                 QString("the end of a long text at %1 of %2").arg(endOfLong).arg(inside.right())));
}

// A long entry is laid out with less care for what it does not need, once it has settled; what a
// user sees and does with it stays the same.
void TestWindow::longEntryTakesKeysAndUndoAsAShortOne()
{
    QLineEdit *entry = ui().entry();
    entry->setText("12");
    const QString longText(20'000, u'7');
    QApplication::clipboard()->setText(longText);
    entry->setFocus();
    entry->selectAll();
    QTest::keySequence(entry, QKeySequence::Paste);
    QApplication::processEvents();

    // A typist lets go of a key after its repaint; the release must not repaint the whole text
    // again.
    PaintCounter counter;
    ui().filterEntry(&counter);
    QTest::keyPress(entry, Qt::Key_8);
    QVERIFY(QTest::qWaitFor([&] { return counter.paints > 0; }));
    counter.paints = 0;
    QTest::keyRelease(entry, Qt::Key_8);
    QTest::qWait(50);
    QCOMPARE(counter.paints, 0);
    QCOMPARE(entry->text(), longText + "8");
    QCOMPARE(entry->cursorPosition(), longText.size() + 1);
    const int end = cursorX(entry);
    QVERIFY2(
        end > entry->contentsRect().center().x() && end <= entry->contentsRect().right(),
        qPrintable(QString("the end at %1 of %2").arg(end).arg(entry->contentsRect().right())));
    QTest::keyClick(entry, Qt::Key_Home);
    QVERIFY(cursorX(entry) < entry->contentsRect().center().x());
    QTest::keyClick(entry, Qt::Key_End);

    QTest::keySequence(entry, QKeySequence::Undo);
    QCOMPARE(entry->text(), longText);
    QTest::keySequence(entry, QKeySequence::Undo);
    QCOMPARE(entry->text(), "12");
}

void TestWindow::labelIsRightAlignedAndTakesNoFocus()
{
    QVERIFY(ui().total()->alignment() & Qt::AlignRight);
    QCOMPARE(ui().total()->focusPolicy(), Qt::NoFocus);
}

void TestWindow::totalIsCopiedAsItsNumberAlone()
{
    ui().click({"cmd1", "cmd2", "cmdAdd"});
    QApplication::clipboard()->setText("left from before");
    QStringList items;
    useTotalMenu(ui().total(), [&](QMenu *menu) {
        QVERIFY2(menu, "the total has no menu");
        for (QAction *item : menu->actions())
            items << item->text();
        menu->actions().constFirst()->trigger();
    });
    QCOMPARE(items, QStringList{"&Copy"});
    QCOMPARE(QApplication::clipboard()->text(), "12");
    QCOMPARE(ui().total()->text(), "Total: 12");
}

// A double click on the number selects it, as in any label whose text can be selected, and the
// focus stays on the key that had it.
void TestWindow::mouseSelectsTheTotalAndTheFocusStays()
{
    ui().window().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&ui().window()));
    ui().click({"cmd4", "cmd5"});
    QPushButton *add = ui().key("cmdAdd");
    add->setFocus();
    QTest::keyClick(add, Qt::Key_Space);
    QLabel *total = ui().total();
    QCOMPARE(total->text(), "Total: 45");

    const QPoint onTheNumber(total->contentsRect().right() - 3, total->height() / 2);
    QTest::mouseDClick(total, Qt::LeftButton, {}, onTheNumber);
    QCOMPARE(total->selectedText(), "45");
    QCOMPARE(QApplication::focusWidget(), add);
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

    QCOMPARE(tabWalk(),
             (QStringList{"cmd1", "cmd2", "cmd3", "cmd4", "cmd5", "cmd6", "cmd7", "cmd8", "cmd9",
                          "cmdAdd", "txtNumbers", "cmdOff", "cmdCC", "cmdCE", "cmd0"}));
}

// The separator is the user's, read once as the program starts: tst_decimal_separator replays the
// cases with a comma.
void TestWindow::keyCases_data()
{
    addKeyCaseRows([](const KeyCase &keyCase) { return keyCase.separator == "."; });
}

void TestWindow::keyCases()
{
    FETCH_KEY_CASE("window");
    VERIFY_STEP(fixture.replay(keyCase));
}

void TestWindow::pastedEntryCountsAsKeyed()
{
    QLineEdit *entry = ui().entry();
    QApplication::clipboard()->setText("2.5");
    entry->setFocus();
    entry->selectAll();
    QTest::keySequence(entry, QKeySequence::Paste);
    ui().click({"cmd4"});
    QCOMPARE(entry->text(), "29");
}

// Text dropped on the entry goes in where it falls, and the next key reads it; what is not text is
// refused.
void TestWindow::droppedTextCountsAsKeyed()
{
    QLineEdit *entry = ui().entry();
    entry->setText("34");
    const QPoint leftOfTheText(entry->contentsRect().left() + 2, entry->height() / 2);

    QMimeData number;
    number.setText("12");
    QDragEnterEvent enter(leftOfTheText, Qt::CopyAction, &number, Qt::LeftButton, {});
    QApplication::sendEvent(entry, &enter);
    QVERIFY(enter.isAccepted());
    QDropEvent drop(leftOfTheText, Qt::CopyAction, &number, Qt::LeftButton, {});
    QApplication::sendEvent(entry, &drop);
    QVERIFY(drop.isAccepted());
    QCOMPARE(entry->text(), "1234");
    ui().click({"cmd5"});
    QCOMPARE(entry->text(), "12345");

    QMimeData picture;
    picture.setImageData(QImage(1, 1, QImage::Format_RGB32));
    QDragEnterEvent refused(leftOfTheText, Qt::CopyAction, &picture, Qt::LeftButton, {});
    refused.ignore();
    QApplication::sendEvent(entry, &refused);
    QVERIFY(!refused.isAccepted());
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
    // A frame, as Orca reads a title bar from nothing else.
    QCOMPARE(window->role(), QAccessible::Window);
    QCOMPARE(window->text(QAccessible::Name), "Addition Calculator");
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

// Each repaint of the entry measures and draws its whole text, and a blinking cursor repaints it
// twice a second: a long entry must not repaint while nothing happens. A short one blinks, also
// once the long one is gone.
void TestWindow::longEntryRestsWhileNothingHappens()
{
    QLineEdit *entry = ui().entry();
    PaintCounter counter;
    ui().filterEntry(&counter);
    entry->setFocus();
    QVERIFY(QTest::qWaitForWindowActive(&ui().window()));
    const auto paintsWhileIdle = [&](const QString &text) {
        counter.paints = 0;
        entry->setText(text);
        // The repaint for the new text first, so it is not counted as idle.
        if (!QTest::qWaitFor([&] { return counter.paints > 0; }))
            return -1;
        counter.paints = 0;
        QTest::qWait(1500);
        return counter.paints;
    };

    const QFont shortFont = entry->font();
    QCOMPARE(paintsWhileIdle(QString(100'000, u'7')), 0);
    QVERIFY(paintsWhileIdle("12") > 0);
    // Shaped again as it was, so that a word typed into it reads as it would anywhere else.
    QCOMPARE(entry->font(), shortFont);
    QCOMPARE(paintsWhileIdle(QString(100'000, u'7')), 0);
    fixture.destroyWindow();
    QVERIFY(QGuiApplication::styleHints()->cursorFlashTime() > 0);
}

// A paste leaves QLineEdit an undo history of about 18 bytes a character that outlives any text
// set afterwards. "CC" must give that back, and leave an entry a user cannot tell from the one
// before: pressed the way a screen reader presses it, which leaves the focus in the entry.
void TestWindow::writingOverALongPasteFreesItsMemoryUnseen()
{
    ui().window().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&ui().window()));
    QLineEdit *entry = ui().entry();
    const QFont designedFont = entry->font();
    const QRect designedPlace = entry->geometry();
    const size_t heapBefore = heapInUse();

    QApplication::clipboard()->setText(QString(200'000, u'7'));
    entry->setFocus();
    entry->selectAll();
    QTest::keySequence(entry, QKeySequence::Paste);
    QCOMPARE(entry->text().size(), 200'000);
    QApplication::clipboard()->setText("0");
    QAccessible::queryAccessibleInterface(ui().key("cmdCC"))
        ->actionInterface()
        ->doAction(QAccessibleActionInterface::pressAction());
    // A press is an animated click, which ends a moment later.
    QTRY_COMPARE(ui().entry()->text(), "0");

    entry = ui().entry();
    const qint64 heapGrowth = qint64(heapInUse()) - qint64(heapBefore);
    QVERIFY2(heapGrowth < 1'000'000, qPrintable(QString("%1 bytes more").arg(heapGrowth)));
    QCOMPARE(QApplication::focusWidget(), entry);
    QCOMPARE(entry->geometry(), designedPlace);
    QCOMPARE(entry->font(), designedFont);
    QCOMPARE(QAccessible::queryAccessibleInterface(entry)->text(QAccessible::Name), "Entry");
    QVERIFY(QGuiApplication::styleHints()->cursorFlashTime() > 0);

    // Undo takes back what was typed since, and nothing from before "CC".
    QTest::keyClicks(entry, "5");
    QTest::keySequence(entry, QKeySequence::Undo);
    QCOMPARE(entry->text(), "0");
    QTest::keySequence(entry, QKeySequence::Undo);
    QCOMPARE(entry->text(), "0");
    QTest::keyClicks(entry, "25");
    ui().click({"cmdAdd"});
    QCOMPARE(ui().total()->text(), "Total: 25");

    entry->setFocus();
    QCOMPARE(tabWalk(),
             (QStringList{"cmdOff", "cmdCC", "cmdCE", "cmd0", "cmd1", "cmd2", "cmd3", "cmd4",
                          "cmd5", "cmd6", "cmd7", "cmd8", "cmd9", "cmdAdd", "txtNumbers"}));
}

// What attaches to the entry through the window works on the fresh line edit that a short text
// written after a long one goes into, as on the first; what was attached for a holder that has
// gone is not made again.
void TestWindow::attachmentsFollowTheEntryAfterALongText()
{
    QObject holder;
    QList<QLineEdit *> attachedTo;
    QStringList heard;
    ui().form.toolkitWindow.attachToEntry(&holder, [&](QLineEdit &entry) {
        attachedTo << &entry;
        QObject::connect(&entry, &QLineEdit::textChanged, &holder,
                         [&](const QString &text) { heard << text; });
    });
    auto gone = std::make_unique<QObject>();
    int attachedForGone = 0;
    ui().form.toolkitWindow.attachToEntry(gone.get(), [&](QLineEdit &) { ++attachedForGone; });
    gone.reset();

    QLineEdit *first = ui().entry();
    QApplication::clipboard()->setText(QString(20'000, u'7'));
    first->setFocus();
    first->selectAll();
    QTest::keySequence(first, QKeySequence::Paste);
    QCOMPARE(heard.size(), 1);
    ui().click({"cmdCC"});
    QLineEdit *renewed = ui().entry();
    QVERIFY2(renewed != first, "the entry was not renewed, so this test shows nothing");
    QCOMPARE(attachedTo, (QList<QLineEdit *>{first, renewed}));
    QCOMPARE(attachedForGone, 1);

    heard.clear();
    QTest::keyClicks(renewed, "5");
    QCOMPARE(renewed->text(), "05");
    QCOMPARE(heard, QStringList{"05"});
}

QTEST_MAIN(TestWindow)
#include "tst_window.moc"
