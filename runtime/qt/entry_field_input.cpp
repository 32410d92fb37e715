// SPDX-License-Identifier: MIT
// What the user does to the entry: keys, the mouse, text dropped in, and input methods.
#include "entry_field.h"

#include "text_stops.h"

#include <QApplication>
#include <QClipboard>
#include <QDateTime>
#include <QInputMethod>
#include <QKeyEvent>
#include <QMimeData>
#include <QStyleHints>
#include <QTextCharFormat>

#include <algorithm>

namespace addcalc::runtime {

namespace {

// What the input method sees of the text: this much on either side of the cursor, not a text of
// megabytes on each key.
constexpr qsizetype surroundingReach = 1000;

// Decides whether a key press should insert its text: it must carry text, must not be held with
// exactly Ctrl or Ctrl+Shift, and its first character must be printable. Ctrl+A, for example, is
// refused at the modifier test before its text is looked at.
bool isTypedText(const QKeyEvent &event)
{
    const QString text = event.text();
    if (text.isEmpty())
        return false;
    // The keypad flag is masked off so keypad digits count as plain typing; only exactly Ctrl or
    // Ctrl+Shift is refused, so other combinations such as Ctrl+Alt still pass this test.
    const auto modifiers = event.modifiers() & ~Qt::KeypadModifier;
    if (modifiers == Qt::ControlModifier || modifiers == (Qt::ShiftModifier | Qt::ControlModifier))
        return false;
    // A character beyond the Basic Multilingual Plane arrives as a surrogate pair; the two are
    // joined so isPrint judges the whole character rather than its high half alone.
    const char32_t first = text.size() > 1 && text[0].isHighSurrogate()
        ? QChar::surrogateToUcs4(text[0], text[1])
        : text[0].unicode();
    return QChar::isPrint(first);
}

} // namespace

// Text dragged in from elsewhere goes where the cursor shows it will, as one step to undo.
void EntryField::dragEnterEvent(QDragEnterEvent *event)
{
    if (event->mimeData()->hasText())
        event->acceptProposedAction();
}

void EntryField::dragMoveEvent(QDragMoveEvent *event)
{
    if (!event->mimeData()->hasText())
        return;
    // The cursor follows the pointer without selecting, so it shows where the dropped text will
    // land.
    moveCursor(positionAt(event->position().toPoint()), false);
    event->acceptProposedAction();
}

void EntryField::dropEvent(QDropEvent *event)
{
    if (!event->mimeData()->hasText())
        return;
    // positionAt maps the point through the visible piece to a text position; equal start and end
    // make replace a pure insertion.
    const qsizetype at = positionAt(event->position().toPoint());
    replace(at, at, event->mimeData()->text());
    event->acceptProposedAction();
}

// Tries each editing shortcut in turn; true tells keyPressEvent the key is used up, false lets
// keyMoves and then typing have it.
bool EntryField::keyEdits(QKeyEvent *event)
{
    const QString &text = edits.text();
    const qsizetype cursor = edits.cursor();
    // Undo and the clipboard keys are tested first. With a selection, every delete key, word
    // deletes included, removes just the selection, which is why that test comes before the word
    // and character deletes.
    if (event->matches(QKeySequence::Undo))
        undo();
    else if (event->matches(QKeySequence::Redo))
        redo();
    else if (event->matches(QKeySequence::Cut))
        cut();
    else if (event->matches(QKeySequence::Copy))
        copy();
    else if (event->matches(QKeySequence::Paste))
        paste();
    else if (event->matches(QKeySequence::SelectAll)) {
        selectAll();
        copySelectionForMiddleClick();
    } else if (edits.hasSelection()
               && (event->matches(QKeySequence::Delete) || event->key() == Qt::Key_Backspace
                   || event->matches(QKeySequence::DeleteStartOfWord)
                   || event->matches(QKeySequence::DeleteEndOfWord)))
        deleteSelection();
    else if (event->matches(QKeySequence::DeleteStartOfWord))
        replace(stopBefore(text, cursor, Stop::WordStart), cursor, {});
    else if (event->matches(QKeySequence::DeleteEndOfWord))
        replace(cursor, stopAfter(text, cursor, Stop::WordStart), {});
    else if (event->matches(QKeySequence::Delete))
        replace(cursor, stopAfter(text, cursor, Stop::Character), {});
    else if (event->key() == Qt::Key_Backspace
             && !(event->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier))) {
        // Backspace takes back one code point, so a letter typed with a mark loses the mark first.
        const bool pair = cursor >= 2 && text[cursor - 1].isLowSurrogate()
            && text[cursor - 2].isHighSurrogate();
        // A surrogate pair is removed whole: with the cursor at 5 after a pair at 3 and 4, [3, 5)
        // goes. Only plain or Shift+Backspace gets here; other modified Backspaces must have
        // matched a shortcut above.
        replace(cursor - (pair ? 2 : 1), cursor, {});
    } else
        return false;
    return true;
}

// Maps navigation shortcuts to a target position and whether to extend the selection. `step` turns
// a visual side into a logical one: in a right-to-left layout, MoveToNextChar (rightwards)
// compares true with false and so uses stopBefore.
bool EntryField::keyMoves(QKeyEvent *event)
{
    const QString &text = edits.text();
    const qsizetype cursor = edits.cursor();
    const bool leftToRight = layoutDirection() == Qt::LeftToRight;
    const auto step = [&](bool rightwards, Stop stop) {
        return rightwards == leftToRight ? stopAfter(text, cursor, stop)
                                         : stopBefore(text, cursor, stop);
    };
    // Without Shift, an arrow on a selection goes to its end on the arrow's side.
    const auto leave = [&](bool rightwards) {
        return rightwards == leftToRight ? edits.selectionEnd() : edits.selectionStart();
    };

    using K = QKeySequence;
    const auto is = [event](K::StandardKey key) { return event->matches(key); };
    // Each `(select = is(...))` both tests a shortcut and records whether it selects; a failed
    // test leaves select false for the next branch. Line, block and document ends all mean 0 or
    // the text's size, since the entry has one line. target stays -1 only on the path that returns
    // false.
    qsizetype target = -1;
    bool select = false;
    if (is(K::MoveToNextChar))
        target = edits.hasSelection() ? leave(true) : step(true, Stop::Character);
    else if (is(K::MoveToPreviousChar))
        target = edits.hasSelection() ? leave(false) : step(false, Stop::Character);
    else if ((select = is(K::SelectNextChar)))
        target = step(true, Stop::Character);
    else if ((select = is(K::SelectPreviousChar)))
        target = step(false, Stop::Character);
    else if (is(K::MoveToNextWord))
        target = step(true, Stop::WordStart);
    else if (is(K::MoveToPreviousWord))
        target = step(false, Stop::WordStart);
    else if ((select = is(K::SelectNextWord)))
        target = step(true, Stop::WordStart);
    else if ((select = is(K::SelectPreviousWord)))
        target = step(false, Stop::WordStart);
    else if (is(K::MoveToStartOfLine) || is(K::MoveToStartOfBlock) || is(K::MoveToStartOfDocument))
        target = 0;
    else if (is(K::MoveToEndOfLine) || is(K::MoveToEndOfBlock) || is(K::MoveToEndOfDocument))
        target = text.size();
    else if ((select = is(K::SelectStartOfLine) || is(K::SelectStartOfBlock)
                  || is(K::SelectStartOfDocument)))
        target = 0;
    else if ((select
              = is(K::SelectEndOfLine) || is(K::SelectEndOfBlock) || is(K::SelectEndOfDocument)))
        target = text.size();
    else
        return false;

    moveCursor(target, select);
    // Only moves that change the selection refresh what a middle click pastes.
    if (select)
        copySelectionForMiddleClick();
    return true;
}

// Edits, then moves, then typing; an ignored key goes on to the parent widget, as Qt does with
// unaccepted key events.
void EntryField::keyPressEvent(QKeyEvent *event)
{
    if (keyEdits(event) || keyMoves(event)) {
        event->accept();
    } else if (isTypedText(*event)) {
        // Typed text replaces the selection, or is inserted at the cursor when start equals end.
        apply(edits.selectionStart(), edits.selectionEnd(), event->text(),
              EntryEdits::Step::JoinTyping);
        event->accept();
    } else {
        event->ignore();
    }
}

void EntryField::mousePressEvent(QMouseEvent *event)
{
    // Unfinished input is committed first, so the click is placed against the text the commit
    // produces rather than against the shown text with the preedit in it.
    if (!preedit.isEmpty())
        QGuiApplication::inputMethod()->commit();
    const qsizetype at = positionAt(event->position().toPoint());
    if (event->button() == Qt::LeftButton) {
        // A left press within the double-click interval after the last double click counts as a
        // triple click: with an interval of 400 ms, a press 250 ms later selects everything.
        const bool tripleClick = QDateTime::currentMSecsSinceEpoch() - doubleClickedAt
            < QGuiApplication::styleHints()->mouseDoubleClickInterval();
        if (tripleClick) {
            selectAll();
            copySelectionForMiddleClick();
            // Returning before selectingWithMouse is set means a drag after a triple click leaves
            // the whole selection as it is.
            return;
        }
        selectingWithMouse = true;
        // With Shift the press extends the selection; without it, it places the cursor.
        moveCursor(at, event->modifiers() & Qt::ShiftModifier);
    } else if (event->button() == Qt::MiddleButton) {
        QClipboard *clipboard = QGuiApplication::clipboard();
        // Systems without a selection clipboard, such as Windows and macOS, ignore the middle
        // button.
        if (!clipboard->supportsSelection())
            return;
        const QString pasted = clipboard->text(QClipboard::Selection);
        moveCursor(at, false);
        replace(at, at, pasted);
    }
}

// Dragging past either end of the line scrolls it a character at a time.
void EntryField::mouseMoveEvent(QMouseEvent *event)
{
    // Only a drag that began with a left press in this entry changes the selection.
    if (!selectingWithMouse || !(event->buttons() & Qt::LeftButton))
        return;
    const QPoint point = event->position().toPoint();
    qsizetype at = positionAt(point);
    const QRectF line = lineRect();
    // Past the left edge the view scrolls back only once the pointer's position is already the
    // first shown character (viewStart, mapped from shown to text positions); past the right edge
    // it steps forward. Each move event scrolls at most one character.
    if (point.x() < line.left() && at > 0 && at == textPosition(viewStart))
        at = stopBefore(edits.text(), at, Stop::Character);
    else if (point.x() > line.right() && at < edits.text().size())
        at = stopAfter(edits.text(), at, Stop::Character);
    // heldWord.first below 0 means no double click is being dragged, so the selection follows
    // character by character.
    if (heldWord.first < 0) {
        moveCursor(at, true);
        return;
    }
    // After a double click the selection grows by whole words, and always keeps the first.
    const auto [start, end] = wordAt(at);
    // With a held word [10, 15), a pointer in the word [3, 8) selects from 15 back to 3, and one
    // in [20, 26) selects from 10 to 26.
    if (start < heldWord.first)
        setSelection(heldWord.second, start);
    else
        setSelection(heldWord.first, std::max(end, heldWord.second));
}

void EntryField::mouseReleaseEvent(QMouseEvent *event)
{
    // Ends the mouse selection and forgets the held word, so the next drag goes by characters,
    // then offers the final selection to middle clicks.
    if (event->button() == Qt::LeftButton && selectingWithMouse) {
        selectingWithMouse = false;
        heldWord = {-1, -1};
        copySelectionForMiddleClick();
    }
}

// The word at a position, without the spaces after it, as a double click selects it.
std::pair<qsizetype, qsizetype> EntryField::wordAt(qsizetype at) const
{
    const QString &text = edits.text();
    // Searching back from one past `at` lets a position on a word's first character count as
    // inside that word; the min keeps the end of the text in range.
    const qsizetype start = stopBefore(text, std::min(at + 1, text.size()), Stop::WordStart);
    qsizetype end = stopAfter(text, start, Stop::WordStart);
    // Trailing spaces are cut but never below `at` or start + 1: with a word stop giving [0, 4)
    // and `at` at 3, end stops at 3, so the selection is never empty.
    while (end > std::max(at, start + 1) && text[end - 1].isSpace())
        --end;
    return {start, end};
}

void EntryField::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    heldWord = wordAt(positionAt(event->position().toPoint()));
    setSelection(heldWord.first, heldWord.second);
    copySelectionForMiddleClick();
    selectingWithMouse = true;
    // Recorded for the triple-click test in mousePressEvent.
    doubleClickedAt = QDateTime::currentMSecsSinceEpoch();
}

// The window the input method sees starts up to surroundingReach units before the cursor and moves
// back one more rather than split a surrogate pair: with the cursor at 5000 it starts at 4000, or
// 3999.
qsizetype EntryField::surroundingStart() const
{
    qsizetype start = std::max<qsizetype>(0, edits.cursor() - surroundingReach);
    if (start > 0 && edits.text()[start].isLowSurrogate())
        --start;
    return start;
}

qsizetype EntryField::surroundingEnd() const
{
    // With a text of 1500 and the cursor at 800, the window ends at 1500.
    qsizetype end = std::min(edits.text().size(), edits.cursor() + surroundingReach);
    if (end < edits.text().size() && edits.text()[end].isLowSurrogate())
        ++end;
    return end;
}

void EntryField::inputMethodEvent(QInputMethodEvent *event)
{
    // Taken before any edit, since Selection attributes count from the window the input method was
    // last given, which began here.
    const qsizetype surroundStart = surroundingStart();
    const bool input = !event->commitString().isEmpty() || !event->preeditString().isEmpty()
        || event->replacementLength() > 0;
    // Input takes the selection's place from its first unfinished letter on, as typing does, so
    // the selection never shows beside the unfinished text and undo brings it back with the rest.
    if (input && edits.hasSelection())
        apply(edits.selectionStart(), edits.selectionEnd(), {}, EntryEdits::Step::JoinTyping);
    // The replacement is measured from the cursor and may reach back before it: with the cursor at
    // 12, a replacement start of -2, a length of 2 and a commit of "é", [10, 12) becomes "é".
    if (!event->commitString().isEmpty() || event->replacementLength() > 0) {
        const qsizetype start = edits.cursor() + event->replacementStart();
        apply(start, start + event->replacementLength(), event->commitString(),
              EntryEdits::Step::JoinTyping);
    }

    // The preedit is replaced whole on each event; its cursor defaults to its end, and its formats
    // are rebuilt from this event alone.
    preedit = event->preeditString();
    preeditCursor = preedit.size();
    preeditFormats.clear();
    for (const QInputMethodEvent::Attribute &attribute : event->attributes()) {
        switch (attribute.type) {
        // Applied only while nothing is unfinished.
        case QInputMethodEvent::Selection:
            // In the positions of the surrounding text this entry gave the input method.
            if (preedit.isEmpty())
                edits.select(surroundStart + attribute.start,
                             surroundStart + attribute.start + attribute.length);
            break;
        case QInputMethodEvent::Cursor:
            // A cursor of 9 in a preedit of 4 becomes 4.
            preeditCursor = std::clamp<qsizetype>(attribute.start, 0, preedit.size());
            break;
        case QInputMethodEvent::TextFormat: {
            const QTextCharFormat format
                = qvariant_cast<QTextFormat>(attribute.value).toCharFormat();
            // Ranges stay relative to the preedit; layOut clips them to each piece it lays out.
            if (format.isValid())
                preeditFormats.append({attribute.start, attribute.length, format});
            break;
        }
        default:
            break;
        }
    }
    // Runs once per event, after text, preedit and formats are all updated.
    changed();
}

// Positions are given within the window of surroundingStart to surroundingEnd, except
// ImAbsolutePosition, which counts from the text's start: with the cursor at 5000 and the window
// from 4000, ImCursorPosition is 1000. An anchor outside the window is clamped to its edge.
QVariant EntryField::inputMethodQuery(Qt::InputMethodQuery query) const
{
    const QString &text = edits.text();
    const qsizetype start = surroundingStart();
    const qsizetype end = surroundingEnd();
    const qsizetype cursor = edits.cursor();
    switch (query) {
    case Qt::ImEnabled:
        return isEnabled();
    case Qt::ImCursorRectangle:
    case Qt::ImAnchorRectangle:
        return cursorRect();
    case Qt::ImFont:
        return font();
    case Qt::ImCursorPosition:
        return int(cursor - start);
    case Qt::ImAnchorPosition:
        return int(std::clamp(edits.anchor(), start, end) - start);
    case Qt::ImSurroundingText:
        return text.sliced(start, end - start);
    case Qt::ImTextBeforeCursor:
        return text.sliced(start, cursor - start);
    case Qt::ImTextAfterCursor:
        return text.sliced(cursor, end - cursor);
    case Qt::ImCurrentSelection:
        return edits.selectedText();
    case Qt::ImAbsolutePosition:
        return int(cursor);
    case Qt::ImMaximumTextLength:
        return {};
    case Qt::ImReadOnly:
        return false;
    default:
        return QWidget::inputMethodQuery(query);
    }
}

} // namespace addcalc::runtime
