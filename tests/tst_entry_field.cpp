// SPDX-License-Identifier: MIT
#include "entry_field.h"
#include "widget_fixture.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QInputMethodEvent>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QTest>

#include <functional>
#include <memory>
#include <optional>
#include <utility>

using addcalc::runtime::EntryField;

namespace {

// The entry's state written as its text with "|" at the cursor and, when something is selected,
// "^" at the anchor: "1^23|4" has "23" selected with the cursor after it.
void setMarked(EntryField &entry, const QString &marked)
{
    // Builds the plain text by dropping each marker and noting how long the text is where the
    // marker stood, so a position counts only real characters: "1^23|4" gives text "1234", anchor
    // 1 and cursor 3.
    QString text;
    qsizetype cursor = 0;
    // Stays -1 when the string has no "^", which is the case of nothing selected.
    qsizetype anchor = -1;
    for (QChar c : marked) {
        if (c == u'|')
            cursor = text.size();
        else if (c == u'^')
            anchor = text.size();
        else
            text += c;
    }
    entry.setText(text);
    // The text goes in first, then the anchor and then the cursor, so the cursor lands on the "|".
    // With no "^" both ends are the cursor and nothing is selected. keysMoveAndSelect checks that
    // marked gives the same string back, which holds only if the entry takes the two ends in this
    // order.
    entry.setSelection(anchor < 0 ? cursor : anchor, cursor);
}

// Does the reverse of setMarked, reading text, cursor and selection back into one string so a test
// compares the whole state in one check.
QString marked(const EntryField &entry)
{
    QString text = entry.text();
    const qsizetype cursor = entry.cursorPosition();
    // With no selection, start and end are equal, the anchor below comes out equal to the cursor,
    // and no "^" is written.
    const bool selected = entry.selectionStart() != entry.selectionEnd();
    // The anchor is whichever end of the selection the cursor is not on.
    const qsizetype anchor
        = cursor == entry.selectionStart() ? entry.selectionEnd() : entry.selectionStart();
    // The marker that goes further right is inserted first so the other's offset still holds.
    // Cursor 1 and anchor 3 in "1234" give "123^4", then "1|23^4".
    if (selected && anchor > cursor)
        text.insert(anchor, u'^');
    text.insert(cursor, u'|');
    // Here the cursor is inserted first: cursor 3 and anchor 1 give "123|4", then "1^23|4".
    if (selected && anchor < cursor)
        text.insert(anchor, u'^');
    return text;
}

// Sends a press and a release that carry only text, with Key_unknown as the key, so the entry must
// act on the event's text; typing uses this for a surrogate pair and a control character no key
// code could name.
void sendText(QWidget *widget, const QString &text, Qt::KeyboardModifiers modifiers = {})
{
    QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, modifiers, text);
    QApplication::sendEvent(widget, &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, modifiers, text);
    QApplication::sendEvent(widget, &release);
}

void sendKeys(QWidget *widget, const QKeySequence &keys)
{
    // Each key combination in the sequence is sent in turn, so "Shift+Right, Shift+Right" is two
    // presses.
    QTest::keySequence(widget, keys);
}

// The middle of the left or the right half of a shown character.
QPoint leftHalf(const QRect &character)
{
    // A quarter of the width in from the left edge: a character at x 20 and 8 wide gives x 22. A
    // click there should put the cursor before that character.
    return {character.left() + character.width() / 4, character.center().y()};
}
QPoint rightHalf(const QRect &character)
{
    // QRect::right() is left + width - 1, so x 20 and width 8 give 27 - 2 = 25. A click there
    // should put the cursor after that character.
    return {character.right() - character.width() / 4, character.center().y()};
}

QString withoutShortcut(const QString &caption)
{
    // A caption may carry its shortcut after a tab; section keeps what is before the first tab, or
    // the whole caption when there is none.
    return caption.section(u'\t', 0, 0);
}

QAction *menuAction(const QMenu &menu, const char *words)
{
    // The words are translated in the QLineEdit context, so the lookup matches in any loaded
    // language as long as the menu's captions use the same context and source words.
    const QString wanted = QCoreApplication::translate("QLineEdit", words);
    for (QAction *action : menu.actions()) {
        if (withoutShortcut(action->text()) == wanted)
            return action;
    }
    // Callers decide what a missing action means: contextMenuOffersWhatCanBeDone turns it into an
    // empty optional.
    return nullptr;
}

// Characters that differ, so a wrong position shows as a wrong character.
QString longText(qsizetype length)
{
    QString text;
    text.reserve(length);
    for (qsizetype i = 0; i < length; ++i)
        text += QChar(char16_t(u'0' + i % 10));
    return text;
}

} // namespace

// Each slot below is one test function; a slot with a matching _data slot runs once for each row
// that the _data slot adds.
class TestEntryField : public QObject
{
    Q_OBJECT

public:
    // QTEST_MAIN calls initMain before it builds the application, so whatever is set here is in
    // place when the application starts.
    static void initMain() { useOffscreenPlatformUnlessSet(); }

private slots:
    // Qt Test calls init before and cleanup after every test function and every data row, so each
    // one starts from new widgets and an empty clipboard.
    void init();
    void cleanup();

    void keysMoveAndSelect_data();
    void keysMoveAndSelect();
    void keysEdit_data();
    void keysEdit();
    void typing_data();
    void typing();
    void undoTakesBackWholeSteps();
    void clipboardKeys_data();
    void clipboardKeys();
    void middleClickPastesTheSelection();
    void droppedTextGoesWhereItFalls();
    void clicksPlaceTheCursor();
    void mouseSelects();
    void longTextScrollsToKeepTheCursorInSight();
    void draggingPastTheEdgeScrolls();
    void inputMethodComposesAtTheCursor();
    void inputMethodSeesOnlyTextNearTheCursor();
    void screenReadersReadAndEdit();
    void contextMenuOffersWhatCanBeDone();
    void contextMenuActionsAct();
    void focusByTabSelectsAll_data();
    void focusByTabSelectsAll();
    void focusOutDeselects_data();
    void focusOutDeselects();

private:
    // Owns the whole widget tree. The entry and the button are its children, so both pointers
    // below stop being valid once cleanup resets it, until the next init.
    std::unique_ptr<QWidget> window;
    EntryField *entry = nullptr;
    // Another widget to take the focus, so the focus tests can move focus away from the entry and
    // back.
    QPushButton *neighbour = nullptr;
};

void TestEntryField::init()
{
    window = std::make_unique<QWidget>();
    window->resize(240, 80);
    entry = new EntryField(window.get());
    // 200 by 28 pixels. The scrolling tests count on longText being much wider than this.
    entry->setGeometry(10, 10, 200, 28);
    neighbour = new QPushButton("OK", window.get());
    neighbour->setGeometry(10, 44, 80, 28);
    window->show();
    // Key events, focus and popups need a shown and active window. Both waits fail the test rather
    // than letting it run on in a half-ready state.
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    // Where no window manager activates a window, as in a bare X server.
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    entry->setFocus();
    // Clears anything an earlier test put on the clipboard, so a paste or an enabled Paste action
    // can only come from what this test sets.
    QApplication::clipboard()->clear();
}

void TestEntryField::cleanup()
{
    // Deleting the window deletes the entry and the button with it.
    window.reset();
}

void TestEntryField::keysMoveAndSelect_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QKeySequence>("keys");
    QTest::addColumn<QString>("after");

    // clang-format off
    QTest::newRow("left")                                 << "12|34"        << QKeySequence("Left")                                << "1|234";
    QTest::newRow("right")                                << "12|34"        << QKeySequence("Right")                               << "123|4";
    QTest::newRow("left at the start")                    << "|12"          << QKeySequence("Left")                                << "|12";
    QTest::newRow("right at the end")                     << "12|"          << QKeySequence("Right")                               << "12|";
    QTest::newRow("home")                                 << "12|34"        << QKeySequence("Home")                                << "|1234";
    QTest::newRow("end")                                  << "12|34"        << QKeySequence("End")                                 << "1234|";
    // The anchor stays at 2 where the cursor stood, and the cursor moves to 1.
    QTest::newRow("shift left")                           << "12|34"        << QKeySequence("Shift+Left")                          << "1|2^34";
    QTest::newRow("shift right twice")                    << "12|34"        << QKeySequence("Shift+Right, Shift+Right")            << "12^34|";
    // Right then Left brings the cursor back onto the anchor, leaving nothing selected; the second
    // Left selects to the other side of the anchor.
    QTest::newRow("shift left back over the anchor")      << "12|34"        << QKeySequence("Shift+Right, Shift+Left, Shift+Left") << "1|2^34";
    QTest::newRow("shift home")                           << "12|34"        << QKeySequence("Shift+Home")                          << "|12^34";
    QTest::newRow("shift end")                            << "12|34"        << QKeySequence("Shift+End")                           << "12^34|";
    // A plain move with a selection drops the selection and puts the cursor at its near end: Left
    // goes to the start and Right to the end, wherever the cursor stood inside it.
    QTest::newRow("left leaves a selection at its start") << "1^23|4"       << QKeySequence("Left")                                << "1|234";
    QTest::newRow("right leaves a selection at its end")  << "1|23^4"       << QKeySequence("Right")                               << "123|4";
    QTest::newRow("home leaves a selection")              << "1^23|4"       << QKeySequence("Home")                                << "|1234";
    QTest::newRow("ctrl left to the word's start")        << "12 34|"       << QKeySequence("Ctrl+Left")                           << "12 |34";
    // From the start of a word, Ctrl+Left goes on to the start of the word before.
    QTest::newRow("ctrl left to the previous word")       << "12 |34"       << QKeySequence("Ctrl+Left")                           << "|12 34";
    QTest::newRow("ctrl right to the next word")          << "|12 34"       << QKeySequence("Ctrl+Right")                          << "12 |34";
    QTest::newRow("ctrl right to the end")                << "12 |34"       << QKeySequence("Ctrl+Right")                          << "12 34|";
    QTest::newRow("ctrl shift right")                     << "12 |34"       << QKeySequence("Ctrl+Shift+Right")                    << "12 ^34|";
    // From the end, the anchor stays at 5 and the cursor goes back to the word start at 3.
    QTest::newRow("ctrl shift left")                      << "12 34|"       << QKeySequence("Ctrl+Shift+Left")                     << "12 |34^";
    // The anchor goes to 0 and the cursor to the end.
    QTest::newRow("select all")                           << "1|2"          << QKeySequence("Ctrl+A")                              << "^12|";

    // A letter with its combining mark, and a character outside the basic plane, are one step.
    QTest::newRow("left over a mark")                     << "e\u0301|x"    << QKeySequence("Left")                                << "|e\u0301x";
    QTest::newRow("right over a mark")                    << "|e\u0301x"    << QKeySequence("Right")                               << "e\u0301|x";
    QTest::newRow("left over a pair")                     << "1\U0001F600|" << QKeySequence("Left")                                << "1|\U0001F600";
    QTest::newRow("shift right over a pair")              << "|\U0001F6002" << QKeySequence("Shift+Right")                         << "^\U0001F600|2";
    // clang-format on
}

void TestEntryField::keysMoveAndSelect()
{
    QFETCH(QString, before);
    QFETCH(QKeySequence, keys);
    QFETCH(QString, after);

    setMarked(*entry, before);
    // Checks the helpers first, so a failure on the next check points at the keys and not at
    // setMarked or marked.
    QCOMPARE(marked(*entry), before);
    sendKeys(entry, keys);
    QCOMPARE(marked(*entry), after);
}

void TestEntryField::keysEdit_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QKeySequence>("keys");
    QTest::addColumn<QString>("after");

    // clang-format off
    QTest::newRow("backspace")                           << "12|34"        << QKeySequence("Backspace")       << "1|34";
    // Shift does not change what Backspace does.
    QTest::newRow("shift backspace")                     << "12|34"        << QKeySequence("Shift+Backspace") << "1|34";
    QTest::newRow("delete")                              << "12|34"        << QKeySequence("Delete")          << "12|4";
    QTest::newRow("backspace at the start")              << "|12"          << QKeySequence("Backspace")       << "|12";
    QTest::newRow("delete at the end")                   << "12|"          << QKeySequence("Delete")          << "12|";
    QTest::newRow("backspace on a selection")            << "1^23|4"       << QKeySequence("Backspace")       << "1|4";
    QTest::newRow("delete on a selection")               << "1|23^4"       << QKeySequence("Delete")          << "1|4";
    // With a selection, Ctrl+Backspace removes only the selection, not a word.
    QTest::newRow("ctrl backspace on a selection")       << "1^23|4"       << QKeySequence("Ctrl+Backspace")  << "1|4";
    QTest::newRow("ctrl backspace a word")               << "12 34|"       << QKeySequence("Ctrl+Backspace")  << "12 |";
    // From the start of "34", the run back to the previous word start is "12 ", which goes.
    QTest::newRow("ctrl backspace a word and its space") << "12 |34"       << QKeySequence("Ctrl+Backspace")  << "|34";
    // Inside a word, only the part before the cursor goes.
    QTest::newRow("ctrl backspace inside a word")        << "12 3|4"       << QKeySequence("Ctrl+Backspace")  << "12 |4";
    // Ctrl+Delete takes the word after the cursor and the space that follows it.
    QTest::newRow("ctrl delete a word and its space")    << "|12 34"       << QKeySequence("Ctrl+Delete")     << "|34";
    QTest::newRow("ctrl delete the last word")           << "12 |34"       << QKeySequence("Ctrl+Delete")     << "12 |";

    // Backspace takes one code point, Delete a whole character as the user sees it.
    QTest::newRow("backspace takes the mark")            << "e\u0301|"     << QKeySequence("Backspace")       << "e|";
    // "e" and U+0301 are two UTF-16 units, and Delete removes both.
    QTest::newRow("delete takes letter and mark")        << "|e\u0301x"    << QKeySequence("Delete")          << "|x";
    // U+1F600 is one code point but two UTF-16 units, and Backspace removes both.
    QTest::newRow("backspace takes a pair")              << "a\U0001F600|" << QKeySequence("Backspace")       << "a|";
    QTest::newRow("delete takes a pair")                 << "|\U0001F600a" << QKeySequence("Delete")          << "|a";
    // clang-format on
}

void TestEntryField::keysEdit()
{
    QFETCH(QString, before);
    QFETCH(QKeySequence, keys);
    QFETCH(QString, after);

    setMarked(*entry, before);
    sendKeys(entry, keys);
    QCOMPARE(marked(*entry), after);
}

void TestEntryField::typing_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<QString>("after");

    // clang-format off
    QTest::newRow("at the cursor")           << "12|34"  << "5"          << Qt::KeyboardModifiers()                    << "125|34";
    QTest::newRow("over a selection")        << "1^23|4" << "5"          << Qt::KeyboardModifiers()                    << "15|4";
    // Shift alone does not stop text from being inserted.
    QTest::newRow("shifted")                 << "1|"     << "+"          << Qt::KeyboardModifiers(Qt::ShiftModifier)   << "1+|";
    // Neither does the keypad modifier.
    QTest::newRow("keypad")                  << "1|"     << "7"          << Qt::KeyboardModifiers(Qt::KeypadModifier)  << "17|";
    QTest::newRow("a pair")                  << "1|"     << "\U0001F600" << Qt::KeyboardModifiers()                    << "1\U0001F600|";
    // Text that comes with Ctrl is not inserted, so shortcuts do not type letters.
    QTest::newRow("not with ctrl")           << "1|"     << "b"          << Qt::KeyboardModifiers(Qt::ControlModifier) << "1|";
    // A control character is not inserted even without modifiers.
    QTest::newRow("not a control character") << "1|"     << "\x01"       << Qt::KeyboardModifiers()                    << "1|";
    // clang-format on
}

void TestEntryField::typing()
{
    QFETCH(QString, before);
    QFETCH(QString, typed);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(QString, after);

    setMarked(*entry, before);
    sendText(entry, typed, modifiers);
    QCOMPARE(marked(*entry), after);
}

void TestEntryField::undoTakesBackWholeSteps()
{
    const QKeySequence undo("Ctrl+Z");
    const QKeySequence redo("Ctrl+Shift+Z");

    // A typed run is one step; a move of the cursor ends it.
    setMarked(*entry, "|");
    // keyClicks types "123" one key at a time. The three keys form one run and one undo step.
    QTest::keyClicks(entry, "123");
    // The cursor moves to 2 here, ending the first run.
    sendKeys(entry, QKeySequence("Left"));
    QTest::keyClicks(entry, "45");
    // "45" went in at 2, before the "3".
    QCOMPARE(marked(*entry), "1245|3");
    sendKeys(entry, undo);
    // One undo takes back the whole "45" run and puts the cursor where that run began.
    QCOMPARE(marked(*entry), "12|3");
    sendKeys(entry, undo);
    QCOMPARE(marked(*entry), "|");
    sendKeys(entry, undo);
    // With no history left, undo changes nothing.
    QCOMPARE(marked(*entry), "|");
    sendKeys(entry, redo);
    QCOMPARE(marked(*entry), "123|");
    sendKeys(entry, redo);
    // Redo brings back both runs in order, with the cursor where each run left it.
    QCOMPARE(marked(*entry), "1245|3");

    // Typing over a selection and on is one step too, which brings the selection back.
    setMarked(*entry, "1^23|4");
    // Typing over "23" replaces it with "ab". The replacing and the typing form one step.
    QTest::keyClicks(entry, "ab");
    QCOMPARE(marked(*entry), "1ab|4");
    sendKeys(entry, undo);
    // The undo brings back both the text and the selection, with the anchor and the cursor as they
    // were.
    QCOMPARE(marked(*entry), "1^23|4");

    // A paste is a step of its own, even right after typing.
    QApplication::clipboard()->setText("789");
    setMarked(*entry, "|");
    QTest::keyClicks(entry, "12");
    // The paste sits between two typed runs.
    sendKeys(entry, QKeySequence("Ctrl+V"));
    QTest::keyClicks(entry, "3");
    QCOMPARE(marked(*entry), "127893|");
    sendKeys(entry, undo);
    // The first undo takes back only the "3" typed after the paste.
    QCOMPARE(marked(*entry), "12789|");
    sendKeys(entry, undo);
    // The second undo takes back only the paste, leaving the typed "12".
    QCOMPARE(marked(*entry), "12|");

    // A new edit drops what could have been redone.
    sendKeys(entry, QKeySequence("Backspace"));
    sendKeys(entry, redo);
    // After the undos the text is "12|". The Backspace is a new edit, so the redo finds nothing to
    // redo.
    QCOMPARE(marked(*entry), "1|");

    // A text set from outside starts the history over.
    entry->setText("9");
    sendKeys(entry, undo);
    // setText leaves the cursor at the end. Undo then finds no history, so "9" stays.
    QCOMPARE(marked(*entry), "9|");
}

void TestEntryField::clipboardKeys_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("clipboardBefore");
    QTest::addColumn<QKeySequence>("keys");
    QTest::addColumn<QString>("after");
    QTest::addColumn<QString>("clipboardAfter");

    // clang-format off
    QTest::newRow("copy")                                    << "1^23|4" << ""           << QKeySequence("Ctrl+C")       << "1^23|4"       << "23";
    QTest::newRow("copy with ctrl insert")                   << "1|23^4" << ""           << QKeySequence("Ctrl+Insert")  << "1|23^4"       << "23";
    // Copying with nothing selected leaves the earlier clipboard text in place.
    QTest::newRow("copy of nothing keeps the clipboard")     << "12|34"  << "old"        << QKeySequence("Ctrl+C")       << "12|34"        << "old";
    QTest::newRow("cut")                                     << "1^23|4" << ""           << QKeySequence("Ctrl+X")       << "1|4"          << "23";
    QTest::newRow("cut with shift delete")                   << "1^23|4" << ""           << QKeySequence("Shift+Delete") << "1|4"          << "23";
    // Cutting with nothing selected changes neither the text nor the clipboard.
    QTest::newRow("cut of nothing keeps text and clipboard") << "12|34"  << "old"        << QKeySequence("Ctrl+X")       << "12|34"        << "old";
    QTest::newRow("paste")                                   << "12|34"  << "56"         << QKeySequence("Ctrl+V")       << "1256|34"      << "56";
    QTest::newRow("paste with shift insert")                 << "12|34"  << "56"         << QKeySequence("Shift+Insert") << "1256|34"      << "56";
    QTest::newRow("paste over a selection")                  << "1^23|4" << "56"         << QKeySequence("Ctrl+V")       << "156|4"        << "56";
    // The pasted pair counts as one insertion, and the cursor ends after both of its UTF-16 units.
    QTest::newRow("paste of a pair")                         << "|1"     << "\U0001F600" << QKeySequence("Ctrl+V")       << "\U0001F600|1" << "\U0001F600";
    // clang-format on
}

void TestEntryField::clipboardKeys()
{
    QFETCH(QString, before);
    QFETCH(QString, clipboardBefore);
    QFETCH(QKeySequence, keys);
    QFETCH(QString, after);
    QFETCH(QString, clipboardAfter);

    QClipboard *clipboard = QApplication::clipboard();
    // The clipboard is set before the keys, so a paste reads this value and a copy or cut has
    // something to replace.
    clipboard->setText(clipboardBefore);
    setMarked(*entry, before);
    sendKeys(entry, keys);
    QCOMPARE(marked(*entry), after);
    // Checked even for pastes, to show that pasting leaves the clipboard as it was.
    QCOMPARE(clipboard->text(), clipboardAfter);
}

void TestEntryField::middleClickPastesTheSelection()
{
    QClipboard *clipboard = QApplication::clipboard();
    clipboard->setText("56");
    setMarked(*entry, "12|34");
    // Character 2 is the "3". Its left half is the boundary at position 2, between "2" and "3".
    const QPoint beforeThe3 = leftHalf(entry->characterRect(2));
    // QClipboard::supportsSelection tells whether the platform has a separate selection clipboard,
    // as X11 does. Without one, the test checks only that a middle click inserts nothing from the
    // ordinary clipboard.
    if (!clipboard->supportsSelection()) {
        // Where there is no such selection, the middle button pastes nothing else instead.
        QTest::mouseClick(entry, Qt::MiddleButton, {}, beforeThe3);
        QCOMPARE(marked(*entry), "12|34");
        return;
    }
    clipboard->setText("78", QClipboard::Selection);
    QTest::mouseClick(entry, Qt::MiddleButton, {}, beforeThe3);
    // "78" comes from the selection clipboard, not "56" from the ordinary one, and goes in at the
    // click point.
    QCOMPARE(marked(*entry), "1278|34");

    // What the user selects becomes the selection to paste.
    sendKeys(entry, QKeySequence("Shift+Home"));
    // Selecting with the keyboard puts the selected text on the selection clipboard.
    QCOMPARE(clipboard->text(QClipboard::Selection), "1278");
}

void TestEntryField::droppedTextGoesWhereItFalls()
{
    setMarked(*entry, "1234|");
    // Between the "2" and the "3", as in the middle click test.
    const QPointF beforeThe3 = leftHalf(entry->characterRect(2));
    QMimeData number;
    number.setText("56");
    QDragEnterEvent enter(beforeThe3.toPoint(), Qt::CopyAction, &number, Qt::LeftButton, {});
    QApplication::sendEvent(entry, &enter);
    // The entry accepts a drag that carries text.
    QVERIFY(enter.isAccepted());
    QDragMoveEvent move(beforeThe3.toPoint(), Qt::CopyAction, &number, Qt::LeftButton, {});
    QApplication::sendEvent(entry, &move);
    // While the drag moves, the cursor follows the drop point but the text stays unchanged.
    QCOMPARE(marked(*entry), "12|34");
    QDropEvent drop(beforeThe3, Qt::CopyAction, &number, Qt::LeftButton, {});
    QApplication::sendEvent(entry, &drop);
    QVERIFY(drop.isAccepted());
    // The dropped text goes in at the drop point, and the cursor ends after it.
    QCOMPARE(marked(*entry), "1256|34");
    sendKeys(entry, QKeySequence::Undo);
    // The drop is one undo step, so a single undo removes all of it.
    QCOMPARE(entry->text(), "1234");

    QMimeData picture;
    // A one-pixel image with no text, as data that offers no text.
    picture.setImageData(QImage(1, 1, QImage::Format_RGB32));
    QDragEnterEvent refused(beforeThe3.toPoint(), Qt::CopyAction, &picture, Qt::LeftButton, {});
    // The acceptance flag is cleared before sending, so the check below sees only what the entry
    // does with it.
    refused.ignore();
    QApplication::sendEvent(entry, &refused);
    QVERIFY(!refused.isAccepted());
}

void TestEntryField::clicksPlaceTheCursor()
{
    setMarked(*entry, "12345|");
    // Character 2 is the "3"; its halves put the cursor at 2 or at 3.
    const QRect third = entry->characterRect(2);
    QTest::mouseClick(entry, Qt::LeftButton, {}, leftHalf(third));
    QCOMPARE(marked(*entry), "12|345");
    QTest::mouseClick(entry, Qt::LeftButton, {}, rightHalf(third));
    QCOMPARE(marked(*entry), "123|45");

    // The room at the left of a right-aligned text is before its first character.
    QTest::mouseClick(entry, Qt::LeftButton, {}, {entry->contentsRect().left() + 4, third.y()});
    QCOMPARE(marked(*entry), "|12345");
    // The last pixel column inside the contents is past the last character, so the click goes to
    // the end.
    QTest::mouseClick(entry, Qt::LeftButton, {}, {entry->contentsRect().right() - 1, third.y()});
    QCOMPARE(marked(*entry), "12345|");

    QTest::mouseClick(entry, Qt::LeftButton, {}, leftHalf(entry->characterRect(1)));
    // The first click puts the cursor at 1. The shift-click before the "5" moves the cursor to 4
    // and keeps 1 as the anchor.
    QTest::mouseClick(entry, Qt::LeftButton, Qt::ShiftModifier, leftHalf(entry->characterRect(4)));
    QCOMPARE(marked(*entry), "1^234|5");
}

void TestEntryField::mouseSelects()
{
    // Eight characters: "12", a space, "345", a space and "6".
    setMarked(*entry, "12 345 6|");

    // A drag selects from where it began.
    QTest::mousePress(entry, Qt::LeftButton, {}, rightHalf(entry->characterRect(4)));
    QTest::mouseMove(entry, leftHalf(entry->characterRect(1)));
    QTest::mouseRelease(entry, Qt::LeftButton, {}, leftHalf(entry->characterRect(1)));
    // The start of the drag stays as the anchor at 5; the cursor goes to 1, where the drag ended.
    QCOMPARE(marked(*entry), "1|2 34^5 6");

    // A double click selects the word, without the space after it; a third click all of it.
    const QPoint onThe4 = leftHalf(entry->characterRect(4));
    QTest::mouseClick(entry, Qt::LeftButton, {}, onThe4);
    QTest::mouseDClick(entry, Qt::LeftButton, {}, onThe4);
    QTest::mouseRelease(entry, Qt::LeftButton, {}, onThe4);
    QCOMPARE(entry->selectionStart(), 3);
    // The selection ends at 6, before the space, not at 7.
    QCOMPARE(entry->selectionEnd(), 6);
    // Coming right after the double click, this click counts as a third click and selects 0 to 8,
    // the whole text.
    QTest::mouseClick(entry, Qt::LeftButton, {}, onThe4);
    QCOMPARE(entry->selectionStart(), 0);
    QCOMPARE(entry->selectionEnd(), 8);

    // Dragging on from a double click takes whole words, keeping the first, either way.
    QTest::qWait(QApplication::doubleClickInterval());
    QTest::mouseDClick(entry, Qt::LeftButton, {}, onThe4);
    // Moving onto the "6" stretches the selection to the end of that word, at 8, with the anchor
    // at 3, the start of "345".
    QTest::mouseMove(entry, leftHalf(entry->characterRect(7)));
    QCOMPARE(marked(*entry), "12 ^345 6|");
    // Moving back before the start word takes in all of "12" and keeps "345" whole, so the anchor
    // moves to its end at 6 and the cursor goes to 0.
    QTest::mouseMove(entry, leftHalf(entry->characterRect(1)));
    QTest::mouseRelease(entry, Qt::LeftButton, {}, leftHalf(entry->characterRect(1)));
    QCOMPARE(marked(*entry), "|12 345^ 6");
    QTest::mouseMove(entry, leftHalf(entry->characterRect(7)));
    // After the release, moving the mouse no longer changes the selection.
    QCOMPARE(marked(*entry), "|12 345^ 6");
}

void TestEntryField::longTextScrollsToKeepTheCursorInSight()
{
    // Much longer than the entry can show at once, so only part of it is in sight at any time.
    const QString text = longText(100'000);
    const qsizetype last = text.size() - 1;
    const auto inSight = [&](qsizetype position) {
        const QRect inside = entry->contentsRect();
        const QRect place = entry->characterRect(position);
        // A character is in sight only if its whole rectangle lies within the contents from left
        // to right; an empty rectangle counts as out of sight.
        return !place.isEmpty() && place.left() >= inside.left() && place.right() <= inside.right();
    };

    entry->setText(text);
    // setText leaves the cursor at the end, so the end is what shows.
    QVERIFY(inSight(last));
    QVERIFY(!inSight(0));
    sendKeys(entry, QKeySequence("Home"));
    QVERIFY(inSight(0));
    QVERIFY(!inSight(last));
    sendKeys(entry, QKeySequence("End"));
    QVERIFY(inSight(last));
    QVERIFY(!inSight(0));

    // The moves run in order, each from the state the one before left, so every check tests
    // scrolling from a new starting point.
    const std::pair<const char *, std::function<void()>> moves[] = {
        {"Home", [&] { sendKeys(entry, QKeySequence("Home")); }},
        {"right past the edge",
         [&] {
             // Sixty steps right from the start pass the right edge if fewer than sixty characters
             // fit.
             for (int i = 0; i < 60; ++i)
                 sendKeys(entry, QKeySequence("Right"));
         }},
        {"cursor to the middle", [&] { entry->setCursorPosition(50'000); }},
        {"left past the edge",
         [&] {
             for (int i = 0; i < 60; ++i)
                 sendKeys(entry, QKeySequence("Left"));
         }},
        {"ctrl right", [&] { sendKeys(entry, QKeySequence("Ctrl+Right")); }},
        {"shift home", [&] { sendKeys(entry, QKeySequence("Shift+Home")); }},
        {"shift end", [&] { sendKeys(entry, QKeySequence("Shift+End")); }},
        {"typed at the end", [&] { QTest::keyClicks(entry, "1234"); }},
        {"backspace", [&] { sendKeys(entry, QKeySequence("Backspace")); }},
        {"cursor to near the start", [&] { entry->setCursorPosition(3); }},
        {"delete", [&] { sendKeys(entry, QKeySequence("Delete")); }},
        {"narrower at the end",
         [&] {
             sendKeys(entry, QKeySequence("End"));
             // Halving the width while the cursor is at the end checks that a resize keeps it in
             // sight.
             entry->resize(entry->width() / 2, entry->height());
         }},
        {"larger font",
         [&] {
             QFont larger = entry->font();
             // Doubling the font makes every character wider, so the same cursor must still be
             // kept in sight.
             larger.setPointSizeF(larger.pointSizeF() * 2);
             entry->setFont(larger);
         }},
        {"narrower at the start",
         [&] {
             sendKeys(entry, QKeySequence("Home"));
             entry->resize(entry->width() / 2, entry->height());
         }},
    };
    // After each move: the cursor's x lies within the contents, and a character next to it lies
    // fully in sight.
    for (const auto &[name, move] : moves) {
        move();
        const qsizetype cursor = entry->cursorPosition();
        const QRect cursorPlace = entry->cursorRect();
        const QRect inside = entry->contentsRect();
        // The y is the middle of the contents, so only the cursor's x decides this check.
        QVERIFY2(inside.contains(cursorPlace.center().x(), inside.center().y()),
                 qPrintable(QString("after %1 the cursor at %2 stands at x %3, outside %4 to %5")
                                .arg(name)
                                .arg(cursor)
                                .arg(cursorPlace.center().x())
                                .arg(inside.left())
                                .arg(inside.right())));
        // The cursor stands at the edge it left by, next to a character in sight.
        QVERIFY2((cursor > 0 && inSight(cursor - 1))
                     || (cursor < entry->text().size() && inSight(cursor)),
                 name);
    }

    // Cut down to a text that fits, it stands at the right again.
    sendKeys(entry, QKeySequence("Ctrl+A"));
    // "5" replaces the selected text, leaving a single character that fits.
    QTest::keyClicks(entry, "5");
    QVERIFY(inSight(0));
    // The lone character's right edge must be within 8 pixels of the right side of the contents,
    // so short text sits at the right again after the scrolling.
    QVERIFY(entry->characterRect(0).right() > entry->contentsRect().right() - 8);
}

void TestEntryField::draggingPastTheEdgeScrolls()
{
    // One thousand characters, shown from the start after Home.
    entry->setText(longText(1000));
    sendKeys(entry, QKeySequence("Home"));
    const QRect inside = entry->contentsRect();
    const auto inSight = [&](qsizetype position) {
        const QRect place = entry->characterRect(position);
        return !place.isEmpty() && place.left() >= inside.left() && place.right() <= inside.right();
    };
    qsizetype lastInSight = 0;
    // Counts up from 0 while the next character is fully in sight. This leaves lastInSight at the
    // last character fully in sight before the drag.
    while (inSight(lastInSight + 1))
        ++lastInSight;

    // Twenty pixels past the right side of the contents, where no character is shown.
    const QPoint pastTheRight(inside.right() + 20, inside.center().y());
    QTest::mousePress(entry, Qt::LeftButton, {}, leftHalf(entry->characterRect(0)));
    // Each move past the edge scrolls on. The test counts moves, not time, so it needs each mouse
    // move to advance the view.
    for (int i = 0; i < 10; ++i)
        QTest::mouseMove(entry, pastTheRight);
    const qsizetype reached = entry->cursorPosition();
    // The cursor has gone beyond the last position that was in sight when the drag began.
    QVERIFY2(reached > lastInSight + 1, qPrintable(QString::number(reached)));
    QVERIFY(inSight(reached - 1));
    // The view has scrolled away from the start rather than only moving the cursor.
    QVERIFY(!inSight(0));

    // Back past the left edge, a character at a time down to the first.
    const QPoint pastTheLeft(inside.left() - 20, inside.center().y());
    // reached + 1 moves allow at least one move for each character back to position 0.
    for (qsizetype i = 0; i <= reached; ++i)
        QTest::mouseMove(entry, pastTheLeft);
    QTest::mouseRelease(entry, Qt::LeftButton, {}, pastTheLeft);
    QCOMPARE(entry->cursorPosition(), 0);
    // The anchor was 0, where the press was, and the cursor is back at 0, so nothing is selected.
    QCOMPARE(entry->selectionEnd(), 0);
    QVERIFY(inSight(0));
}

void TestEntryField::inputMethodComposesAtTheCursor()
{
    setMarked(*entry, "12|34");
    const auto gapAtTheCursor
        = [&] { return entry->characterRect(2).left() - entry->characterRect(1).right(); };
    const int gapBefore = gapAtTheCursor();

    // Unfinished text shows at the cursor but is not yet the entry's.
    QInputMethodEvent composing("ab", {{QInputMethodEvent::Cursor, 1, 1, {}}});
    QApplication::sendEvent(entry, &composing);
    QCOMPARE(marked(*entry), "12|34");
    // The gap must grow by at least the width of "ab", less two pixels of slack.
    QVERIFY2(gapAtTheCursor() >= gapBefore + entry->fontMetrics().horizontalAdvance("ab") - 2,
             qPrintable(QString::number(gapAtTheCursor())));

    // An event with an empty composing string and only a commit string ends the composing.
    QInputMethodEvent committing;
    committing.setCommitString("ab");
    QApplication::sendEvent(entry, &committing);
    QCOMPARE(marked(*entry), "12ab|34");
    // With the composing over, the gap closes back to its first width.
    QCOMPARE(gapAtTheCursor(), gapBefore);

    // A commit may replace text around the cursor, as an input method's correction does.
    QInputMethodEvent correcting;
    // The replacement starts 2 before the cursor and runs for 2, so the "ab" before the cursor at
    // 4 gives way to "X".
    correcting.setCommitString("X", -2, 2);
    QApplication::sendEvent(entry, &correcting);
    QCOMPARE(marked(*entry), "12X|34");

    // A long unfinished text scrolls the entry to keep its cursor in sight.
    entry->setText(longText(1000));
    entry->setCursorPosition(500);
    const auto cursorInSight
        = [&] { return entry->contentsRect().contains(entry->cursorRect().center()); };
    const QString longComposing(100, u'x');
    // The composing cursor goes at the end, at the start and in the middle of 100 x's; each time
    // the entry's cursor must stay inside the contents.
    for (const int preeditCursor : {100, 0, 50}) {
        QInputMethodEvent event(longComposing, {{QInputMethodEvent::Cursor, preeditCursor, 1, {}}});
        QApplication::sendEvent(entry, &event);
        QVERIFY2(cursorInSight(), qPrintable(QString::number(preeditCursor)));
    }

    // Input over a selection replaces it, as typing does: at once when composing starts, and
    // one step to undo with what is then committed.
    for (const char *selected : {"1^23|4", "1|23^4"}) {
        setMarked(*entry, selected);
        QApplication::sendEvent(entry, &composing);
        // The selection goes as soon as composing starts, before anything is committed.
        QCOMPARE(marked(*entry), "1|4");
        QApplication::sendEvent(entry, &committing);
        QCOMPARE(marked(*entry), "1ab|4");
        sendKeys(entry, QKeySequence("Ctrl+Z"));
        // One undo takes back the commit and the removal of the selection together, bringing back
        // the selection as it was.
        QCOMPARE(marked(*entry), selected);

        setMarked(*entry, selected);
        // A commit with no composing before it also replaces the selection.
        QApplication::sendEvent(entry, &committing);
        QCOMPARE(marked(*entry), "1ab|4");
    }
}

void TestEntryField::inputMethodSeesOnlyTextNearTheCursor()
{
    const QString text = longText(100'000);
    entry->setText(text);
    entry->setCursorPosition(50'000);
    // As the input method asks, through the widget.
    const QWidget *asked = entry;

    // The text handed over is 2000 UTF-16 units: 1000 before the cursor and 1000 after it, so 49
    // 000 to 51 000.
    const QString surrounding = asked->inputMethodQuery(Qt::ImSurroundingText).toString();
    QCOMPARE(surrounding, text.mid(49'000, 2000));
    const int cursor = asked->inputMethodQuery(Qt::ImCursorPosition).toInt();
    // The cursor position is counted within that window: 50 000 - 49 000 = 1000.
    QCOMPARE(cursor, 1000);
    QCOMPARE(asked->inputMethodQuery(Qt::ImTextBeforeCursor).toString(), surrounding.first(1000));
    QCOMPARE(asked->inputMethodQuery(Qt::ImTextAfterCursor).toString(), surrounding.sliced(1000));
    // The absolute position still gives the cursor's place in the whole text.
    QCOMPARE(asked->inputMethodQuery(Qt::ImAbsolutePosition).toInt(), 50'000);

    // The input method's positions are those of the text it was given.
    QInputMethodEvent selecting({}, {{QInputMethodEvent::Selection, cursor - 5, 5, {}}});
    QApplication::sendEvent(entry, &selecting);
    QCOMPARE(entry->selectionStart(), 49'995);
    QCOMPARE(entry->selectionEnd(), 50'000);
    QCOMPARE(asked->inputMethodQuery(Qt::ImCurrentSelection).toString(), text.mid(49'995, 5));

    // Near the start, it gets what there is.
    entry->setCursorPosition(10);
    // The window stops at 0, so it holds the 10 characters before the cursor and 1000 after it,
    // 1010 in all, with the cursor at 10.
    QCOMPARE(asked->inputMethodQuery(Qt::ImSurroundingText).toString(), text.first(1010));
    QCOMPARE(asked->inputMethodQuery(Qt::ImCursorPosition).toInt(), 10);

    // Its ends never split a pair of surrogates.
    QString pairs;
    for (int i = 0; i < 1200; ++i)
        pairs += u"\U0001F600";
    // 600 emoji (1200 units, each high surrogate at an even index), then "5" at 1200, then pairs
    // again, with their high surrogates now at odd indices from 1201.
    const QString pairsAndDigits = pairs.first(1200) + "5" + pairs;
    entry->setText(pairsAndDigits);
    // The one cursor puts the start, the other the end, in the middle of a pair.
    for (const qsizetype cursorAt : {1200, 1201}) {
        entry->setCursorPosition(cursorAt);
        const QString around = asked->inputMethodQuery(Qt::ImSurroundingText).toString();
        // The window's ends move out to pair boundaries rather than splitting a pair.
        QVERIFY(around.front().isHighSurrogate());
        QVERIFY(around.back().isLowSurrogate());
        const int cursorInAround = asked->inputMethodQuery(Qt::ImCursorPosition).toInt();
        // However the ends moved, the cursor reported within the window must still line up with
        // the same 4 units of the full text.
        QCOMPARE(around.sliced(cursorInAround - 2, 4), pairsAndDigits.sliced(cursorAt - 2, 4));
    }
}

void TestEntryField::screenReadersReadAndEdit()
{
    setMarked(*entry, "12|34");
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(entry);
    QVERIFY(accessible);
    // The interface must report an editable text role, the whole text as its value, and an
    // editable state.
    QCOMPARE(accessible->role(), QAccessible::EditableText);
    QCOMPARE(accessible->text(QAccessible::Value), "1234");
    QVERIFY(accessible->state().editable);

    QAccessibleTextInterface *text = accessible->textInterface();
    QVERIFY(text);
    QCOMPARE(text->characterCount(), 4);
    QCOMPARE(text->cursorPosition(), 2);
    QCOMPARE(text->text(1, 3), "23");
    text->setCursorPosition(1);
    QCOMPARE(marked(*entry), "1|234");
    // Selection 0 runs from 1 to 3; the cursor goes to the end at 3 and the anchor stays at 1.
    text->setSelection(0, 1, 3);
    QCOMPARE(marked(*entry), "1^23|4");
    int start = -1;
    int end = -1;
    // The same selection read back through the output arguments.
    text->selection(0, &start, &end);
    QCOMPARE(std::pair(start, end), std::pair(1, 3));
    QCOMPARE(text->selectionCount(), 1);
    text->removeSelection(0);
    QCOMPARE(text->selectionCount(), 0);

    // The accessibility interface gives rectangles and points in screen coordinates, while
    // characterRect gives widget coordinates; this offset converts between them.
    const QPoint toScreen = entry->mapToGlobal(QPoint());
    for (int i = 0; i < 4; ++i) {
        const QRect place = entry->characterRect(i);
        QVERIFY(!place.isEmpty());
        QCOMPARE(text->characterRect(i), place.translated(toScreen));
        // A point in the left half of a character maps back to that character's index.
        QCOMPARE(text->offsetAtPoint(leftHalf(place) + toScreen), i);
    }

    QAccessibleEditableTextInterface *editable = accessible->editableTextInterface();
    QVERIFY(editable);
    // The edits build on each other: "9" goes in at 0, giving "91234".
    editable->insertText(0, "9");
    QCOMPARE(entry->text(), "91234");
    // Removes positions 1 to 3, the "12", giving "934".
    editable->deleteText(1, 3);
    QCOMPARE(entry->text(), "934");
    // Replaces position 1 to 2, the "3", with "56", giving "9564".
    editable->replaceText(1, 2, "56");
    QCOMPARE(entry->text(), "9564");
    // Setting the value replaces the whole text.
    accessible->setText(QAccessible::Value, "7");
    QCOMPARE(entry->text(), "7");
}

void TestEntryField::contextMenuOffersWhatCanBeDone()
{
    // One menu state: the entry and the clipboard to set up, and whether each action should be
    // enabled.
    struct Case
    {
        const char *name;
        const char *entry;
        const char *clipboard;
        bool undo, cut, copy, paste, remove, selectAll;
    };
    // "all selected" has Select All off because everything is already selected, and Paste off
    // because the clipboard is empty. "empty" has nothing to cut, copy, delete or select.
    const Case cases[] = {
        {"nothing selected, clipboard empty", "12|34", "", false, false, false, false, false, true},
        {"part selected", "1^23|4", "5", false, true, true, true, true, true},
        {"all selected", "^1234|", "", false, true, true, false, true, false},
        {"empty", "|", "5", false, false, false, true, false, false},
    };
    for (const Case &c : cases) {
        QApplication::clipboard()->setText(c.clipboard);
        setMarked(*entry, c.entry);
        std::unique_ptr<QMenu> menu(entry->createStandardContextMenu());
        // Empty where the menu lacks the action.
        const auto enabled = [&](const char *words) {
            const QAction *action = menuAction(*menu, words);
            return action ? std::optional(action->isEnabled()) : std::nullopt;
        };
        QVERIFY2(enabled("&Undo") == c.undo, c.name);
        // Redo is never enabled here, and Undo is off in every case, because setMarked's setText
        // starts the history over.
        QVERIFY2(enabled("&Redo") == false, c.name);
        QVERIFY2(enabled("Cu&t") == c.cut, c.name);
        QVERIFY2(enabled("&Copy") == c.copy, c.name);
        QVERIFY2(enabled("&Paste") == c.paste, c.name);
        QVERIFY2(enabled("Delete") == c.remove, c.name);
        QVERIFY2(enabled("Select All") == c.selectAll, c.name);
    }

    // Undo and redo follow the history.
    setMarked(*entry, "|");
    QTest::keyClicks(entry, "1");
    // One typed key makes one undo step and leaves nothing to redo.
    std::unique_ptr<QMenu> afterTyping(entry->createStandardContextMenu());
    QVERIFY(menuAction(*afterTyping, "&Undo")->isEnabled());
    QVERIFY(!menuAction(*afterTyping, "&Redo")->isEnabled());
    entry->undo();
    // A new menu is built after the undo and checked, not the first one reread.
    std::unique_ptr<QMenu> afterUndo(entry->createStandardContextMenu());
    QVERIFY(!menuAction(*afterUndo, "&Undo")->isEnabled());
    QVERIFY(menuAction(*afterUndo, "&Redo")->isEnabled());
}

void TestEntryField::contextMenuActionsAct()
{
    setMarked(*entry, "1^23|4");
    // A mouse-style context menu request at the centre of the entry, with the matching global
    // position.
    QContextMenuEvent event(QContextMenuEvent::Mouse, entry->rect().center(),
                            entry->mapToGlobal(entry->rect().center()));
    QApplication::sendEvent(entry, &event);
    // The entry's handler leaves its menu open as the active popup, so it is found here rather
    // than returned.
    auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    QVERIFY(menu);
    QCOMPARE(menu->objectName(), "qt_edit_menu");
    // Waits for the menu to show before checking the entry, since the menu is now a shown popup.
    QVERIFY(QTest::qWaitForWindowExposed(menu));
    // The menu takes the focus, but the selection it acts on stays.
    QCOMPARE(marked(*entry), "1^23|4");
    menuAction(*menu, "&Copy")->trigger();
    // Copy acts on the selection that was there before the menu opened.
    QCOMPARE(QApplication::clipboard()->text(), "23");
    menu->close();

    // A menu built directly, not shown, and freed when this pointer goes out of scope.
    std::unique_ptr<QMenu> second(entry->createStandardContextMenu());
    menuAction(*second, "Select All")->trigger();
    QCOMPARE(marked(*entry), "^1234|");
    QApplication::clipboard()->setText("56");
    // Paste replaces the whole text, which Select All has just selected.
    menuAction(*second, "&Paste")->trigger();
    QCOMPARE(marked(*entry), "56|");
}

void TestEntryField::focusByTabSelectsAll_data()
{
    QTest::addColumn<Qt::FocusReason>("reason");
    QTest::addColumn<QString>("after");

    // clang-format off
    QTest::newRow("tab")      << Qt::TabFocusReason      << "^1234|";
    QTest::newRow("backtab")  << Qt::BacktabFocusReason  << "^1234|";
    QTest::newRow("shortcut") << Qt::ShortcutFocusReason << "^1234|";
    // Focus from a mouse click or for another reason leaves the cursor where it was.
    QTest::newRow("mouse")    << Qt::MouseFocusReason    << "12|34";
    QTest::newRow("other")    << Qt::OtherFocusReason    << "12|34";
    // clang-format on
}

void TestEntryField::focusByTabSelectsAll()
{
    QFETCH(Qt::FocusReason, reason);
    QFETCH(QString, after);

    // Focus goes to the button first, so the entry really receives focus with the given reason.
    neighbour->setFocus();
    // The text is set while the entry has no focus.
    setMarked(*entry, "12|34");
    entry->setFocus(reason);
    QVERIFY(entry->hasFocus());
    QCOMPARE(marked(*entry), after);

    // A selection of the user's own is kept.
    neighbour->setFocus();
    setMarked(*entry, "1^2|34");
    entry->setFocus(reason);
    QCOMPARE(marked(*entry), "1^2|34");
}

void TestEntryField::focusOutDeselects_data()
{
    QTest::addColumn<Qt::FocusReason>("reason");
    QTest::addColumn<QString>("after");

    // clang-format off
    QTest::newRow("tab")   << Qt::TabFocusReason   << "12|34";
    QTest::newRow("mouse") << Qt::MouseFocusReason << "12|34";
    QTest::newRow("popup") << Qt::PopupFocusReason << "1^2|34";
    // clang-format on
}

void TestEntryField::focusOutDeselects()
{
    QFETCH(Qt::FocusReason, reason);
    QFETCH(QString, after);

    // The entry has the focus from init, with "2" selected.
    setMarked(*entry, "1^2|34");
    // Giving the button the focus takes it from the entry for the same reason.
    neighbour->setFocus(reason);
    QVERIFY(!entry->hasFocus());
    // For tab and mouse the selection goes but the cursor stays at 2. For a popup, such as the
    // context menu in contextMenuActionsAct, the selection stays.
    QCOMPARE(marked(*entry), after);
}

// Builds the application, calls initMain first, and runs every slot of TestEntryField.
QTEST_MAIN(TestEntryField)
#include "tst_entry_field.moc"
