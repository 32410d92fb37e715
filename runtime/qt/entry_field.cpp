// SPDX-License-Identifier: MIT
#include "entry_field.h"

#include "entry_accessible.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QInputMethod>
#include <QMenu>
#include <QStyleHints>

#include <algorithm>

#include <malloc.h>

namespace addcalc::runtime {

namespace {

// Past this length a text's copies take megabytes.
constexpr qsizetype longText = 100'000;

// Qt's own words for the line edit's menu, already translated in the Qt translations the program
// loads. The context is passed at run time so that these words are not taken into the program's
// own translations.
QString lineEditWords(const char *english)
{
    static const char *const context = "QLineEdit";
    return QCoreApplication::translate(context, english);
}

void tellScreenReaders(QAccessibleEvent &&event)
{
    // One function for every kind of event, so each caller can hand over a temporary.
    QAccessible::updateAccessibility(&event);
}

void tellScreenReadersTheSelection(QObject *entry, const EntryEdits &edits)
{
    QAccessibleTextSelectionEvent event(entry, int(edits.selectionStart()),
                                        int(edits.selectionEnd()));
    // The cursor tells the reader which end of the selection it is at.
    event.setCursorPosition(int(edits.cursor()));
    tellScreenReaders(std::move(event));
}

} // namespace

EntryField::EntryField(QWidget *parent) : QWidget(parent)
{
    // The factory is installed before Qt can ask for any interface of this entry.
    installEntryAccessibility();
    setFocusPolicy(Qt::StrongFocus);
    // Without this attribute Qt sends no input method events to the widget.
    setAttribute(Qt::WA_InputMethodEnabled);
    setBackgroundRole(QPalette::Base);
    setCursor(Qt::IBeamCursor);
    setAcceptDrops(true);
}

void EntryField::setText(const QString &text)
{
    // The event is sent before the reset because it carries the old text, which the reset
    // replaces.
    tellScreenReaders(QAccessibleTextUpdateEvent(this, 0, edits.text(), text));
    edits.reset(text);
    // Unfinished input belonged to the text that is gone; the input method starts over too.
    if (!preedit.isEmpty())
        QGuiApplication::inputMethod()->reset();
    preedit.clear();
    // The view starts over at the left; changed() then scrolls it so the cursor shows.
    viewStart = 0;
    viewX = 0;
    changed();
}

void EntryField::setCursorPosition(qsizetype position)
{
    moveCursor(position, false);
}

void EntryField::setSelection(qsizetype anchor, qsizetype cursor)
{
    edits.select(anchor, cursor);
    tellScreenReadersTheSelection(this, edits);
    changed();
}

void EntryField::moveCursor(qsizetype position, bool select)
{
    const bool hadSelection = edits.hasSelection();
    edits.moveCursor(position, select);
    // Making or ending a selection is told as a selection change; a bare cursor move as a cursor
    // event.
    if (hadSelection || edits.hasSelection())
        tellScreenReadersTheSelection(this, edits);
    else
        tellScreenReaders(QAccessibleTextCursorEvent(this, int(edits.cursor())));
    changed();
}

void EntryField::replace(qsizetype start, qsizetype end, const QString &text)
{
    apply(start, end, text, EntryEdits::Step::Separate);
}

void EntryField::apply(qsizetype start, qsizetype end, const QString &inserted,
                       EntryEdits::Step step)
{
    // Clamped here as well as in EntryEdits because the removed text is sliced before the edit is
    // made.
    start = std::clamp<qsizetype>(start, 0, edits.text().size());
    end = std::clamp<qsizetype>(end, start, edits.text().size());
    if (start == end && inserted.isEmpty())
        return;
    const QString removed = edits.text().sliced(start, end - start);
    edits.replace(start, end, inserted, step);
    edited(start, removed, inserted);
}

void EntryField::edited(qsizetype start, const QString &removed, const QString &inserted)
{
    // Which event is chosen depends on which side is empty: an insertion, a removal, or a
    // replacement of one text by another.
    if (removed.isEmpty())
        tellScreenReaders(QAccessibleTextInsertEvent(this, int(start), inserted));
    else if (inserted.isEmpty())
        tellScreenReaders(QAccessibleTextRemoveEvent(this, int(start), removed));
    else
        tellScreenReaders(QAccessibleTextUpdateEvent(this, int(start), removed, inserted));
    changed();
}

void EntryField::changed()
{
    // A long text leaves malloc holding the freed pieces of its copies for reuse, all along the
    // way from the clipboard to the calculator and back. Once the entry is short again, they go
    // back to the system.
    const bool isLong = edits.text().size() > longText;
    // Trimmed only when the text goes from long to short, say from 200,000 characters to 12, and
    // not on every edit of a short text.
    if (wasLong && !isLong)
        malloc_trim(0);
    wasLong = isLong;

    // The view follows the cursor before the repaint is asked for, so the paint uses the new view.
    followCursor();
    restartBlinking();
    update();
    if (hasFocus())
        QGuiApplication::inputMethod()->update(Qt::ImQueryInput);
}

void EntryField::undo()
{
    // For an undo, the change's removed text is what the step had put in, and its inserted text is
    // what it puts back.
    if (const auto change = edits.undo())
        edited(change->start, change->removed, change->inserted);
}

void EntryField::redo()
{
    if (const auto change = edits.redo())
        edited(change->start, change->removed, change->inserted);
}

void EntryField::copy() const
{
    if (edits.hasSelection())
        QGuiApplication::clipboard()->setText(edits.selectedText());
}

void EntryField::cut()
{
    // Copies before deleting, because the deletion empties the selection.
    copy();
    deleteSelection();
}

void EntryField::paste()
{
    const QString pasted = QGuiApplication::clipboard()->text();
    // Pasting an empty clipboard over a selection deletes it; with nothing selected as well, no
    // step is added to the history.
    if (!pasted.isEmpty() || edits.hasSelection())
        replace(edits.selectionStart(), edits.selectionEnd(), pasted);
}

void EntryField::deleteSelection()
{
    if (edits.hasSelection())
        replace(edits.selectionStart(), edits.selectionEnd(), {});
}

void EntryField::selectAll()
{
    setSelection(0, edits.text().size());
}

// The X11 way: what is selected can be pasted elsewhere with the middle button.
void EntryField::copySelectionForMiddleClick() const
{
    QClipboard *clipboard = QGuiApplication::clipboard();
    if (edits.hasSelection() && clipboard->supportsSelection())
        clipboard->setText(edits.selectedText(), QClipboard::Selection);
}

QMenu *EntryField::createStandardContextMenu()
{
    auto *menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("qt_edit_menu"));
    const bool showShortcuts = QGuiApplication::styleHints()->showShortcutsInContextMenus();
    // Each item gets Qt's translated caption, its shortcut after a tab where the platform shows
    // shortcuts in menus, and an action that calls the member on this entry.
    const auto add
        = [&](const char *words, QKeySequence::StandardKey key, bool enabled, auto action) {
              QString caption = lineEditWords(words);
              if (showShortcuts && key != QKeySequence::UnknownKey)
                  caption += u'\t' + QKeySequence(key).toString(QKeySequence::NativeText);
              menu->addAction(caption, this, action)->setEnabled(enabled);
          };
    const bool selected = edits.hasSelection();
    add("&Undo", QKeySequence::Undo, edits.canUndo(), &EntryField::undo);
    add("&Redo", QKeySequence::Redo, edits.canRedo(), &EntryField::redo);
    menu->addSeparator();
    add("Cu&t", QKeySequence::Cut, selected, &EntryField::cut);
    add("&Copy", QKeySequence::Copy, selected, &EntryField::copy);
    add("&Paste", QKeySequence::Paste, !QGuiApplication::clipboard()->text().isEmpty(),
        &EntryField::paste);
    add("Delete", QKeySequence::UnknownKey, selected, &EntryField::deleteSelection);
    menu->addSeparator();
    // Enabled while anything is left unselected: 3 of 10 characters selected enables it, while a
    // whole selection or an empty text (0 < 0) does not.
    add("Select All", QKeySequence::SelectAll,
        edits.selectionEnd() - edits.selectionStart() < edits.text().size(),
        &EntryField::selectAll);
    return menu;
}

void EntryField::contextMenuEvent(QContextMenuEvent *event)
{
    QMenu *menu = createStandardContextMenu();
    // The menu deletes itself when closed, so each request builds a new one with the states of
    // that moment.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

void EntryField::focusInEvent(QFocusEvent *event)
{
    const Qt::FocusReason reason = event->reason();
    // Reaching the entry by Tab or by a shortcut selects all its text, unless a selection is
    // already there; a click keeps the place it put the cursor.
    if ((reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason
         || reason == Qt::ShortcutFocusReason)
        && !edits.hasSelection())
        selectAll();
    changed();
    QWidget::focusInEvent(event);
}

void EntryField::focusOutEvent(QFocusEvent *event)
{
    const Qt::FocusReason reason = event->reason();
    // Losing the focus to another window or to a popup, such as the context menu, keeps the
    // selection for Copy to use; any other loss drops it and leaves the cursor where it was.
    if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason
        && edits.hasSelection())
        moveCursor(edits.cursor(), false);
    blinking.stop();
    update();
    QWidget::focusOutEvent(event);
}

void EntryField::restartBlinking()
{
    // The cursor is lit at once after each change and then blinks, lit for half the flash time and
    // dark for the other half; a flash time under 2 leaves it lit without blinking.
    cursorLit = true;
    const int flashTime = QGuiApplication::styleHints()->cursorFlashTime();
    if (hasFocus() && flashTime >= 2)
        blinking.start(flashTime / 2, this);
    else
        blinking.stop();
}

void EntryField::timerEvent(QTimerEvent *event)
{
    // Only the blinking timer is handled here; any other timer goes to QWidget.
    if (event->timerId() != blinking.timerId()) {
        QWidget::timerEvent(event);
        return;
    }
    cursorLit = !cursorLit;
    // Only the cursor's rectangle is repainted for a blink.
    update(cursorRect());
}

void EntryField::resizeEvent(QResizeEvent *)
{
    // A narrower widget can leave the cursor outside the view.
    followCursor();
}

void EntryField::changeEvent(QEvent *event)
{
    switch (event->type()) {
    case QEvent::FontChange:
    case QEvent::StyleChange:
    case QEvent::LayoutDirectionChange:
        // A new font or style changes the widths of characters, and a new direction changes the
        // side the line is laid out from, so the view is worked out again.
        followCursor();
        update();
        break;
    default:
        break;
    }
    QWidget::changeEvent(event);
}

} // namespace addcalc::runtime
