// SPDX-License-Identifier: MIT
#include "entry_edits.h"

#include <algorithm>

namespace addcalc::runtime {

QString EntryEdits::selectedText() const
{
    // Runs from the selection's start for its length; with no selection it is empty.
    return content.sliced(selectionStart(), selectionEnd() - selectionStart());
}

void EntryEdits::reset(const QString &text)
{
    content = text;
    // The cursor and anchor both go to the end with no selection: for "12.5", both are at 4.
    cursorAt = anchorAt = content.size();
    // swap() rather than clear(): a history that held a megabyte hands its memory back.
    std::vector<Edit>().swap(history);
    // Nothing is left to undo or redo, and the next typed character starts a step of its own.
    done = 0;
    typingGoesOn = false;
}

qsizetype EntryEdits::clamped(qsizetype position) const
{
    return std::clamp<qsizetype>(position, 0, content.size());
}

void EntryEdits::moveCursor(qsizetype position, bool select)
{
    cursorAt = clamped(position);
    if (!select)
        anchorAt = cursorAt;
    typingGoesOn = false;
}

void EntryEdits::select(qsizetype anchor, qsizetype cursor)
{
    anchorAt = clamped(anchor);
    cursorAt = clamped(cursor);
    typingGoesOn = false;
}

void EntryEdits::replace(qsizetype start, qsizetype end, const QString &inserted, Step step)
{
    start = clamped(start);
    // The end never comes before the start: replace(5, 2, "x") becomes an insertion at 5.
    end = std::max(start, clamped(end));
    if (start == end && inserted.isEmpty())
        return;

    // A new edit after an undo drops the steps undone, so they can no longer be redone.
    history.resize(done);
    const bool typed = step == Step::JoinTyping;
    Edit *last = history.empty() ? nullptr : &history.back();
    // The first character typed may replace a selection; those after it only join it.
    if (typed && start == end && typingGoesOn && last
        && last->start + last->inserted.size() == start) {
        // "1" typed at 1 and then "4" typed at 2 give 1 + 1 == 2, so the step's inserted text
        // becomes "14" and one undo takes back both.
        last->inserted += inserted;
    } else {
        // The cursor and anchor from before the edit are kept, so an undo puts back the selection
        // the edit replaced.
        history.push_back(
            {start, content.sliced(start, end - start), inserted, cursorAt, anchorAt});
        done = history.size();
    }
    content.replace(start, end - start, inserted);
    cursorAt = anchorAt = start + inserted.size();
    typingGoesOn = typed;
}

void EntryEdits::replaceSelection(const QString &inserted, Step step)
{
    replace(selectionStart(), selectionEnd(), inserted, step);
}

std::optional<EntryEdits::Change> EntryEdits::undo()
{
    if (!canUndo())
        return {};
    // The step just before `done` is the one undone, and `done` then points at it for a redo.
    const Edit &edit = history[--done];
    // Takes out what the step put in and puts back what it took out.
    content.replace(edit.start, edit.inserted.size(), edit.removed);
    cursorAt = edit.cursorBefore;
    anchorAt = edit.anchorBefore;
    typingGoesOn = false;
    return Change{edit.start, edit.inserted, edit.removed};
}

std::optional<EntryEdits::Change> EntryEdits::redo()
{
    if (!canRedo())
        return {};
    const Edit &edit = history[done++];
    content.replace(edit.start, edit.removed.size(), edit.inserted);
    // Unlike undo, redo leaves no selection, only the cursor after what it put back.
    cursorAt = anchorAt = edit.start + edit.inserted.size();
    typingGoesOn = false;
    return Change{edit.start, edit.removed, edit.inserted};
}

} // namespace addcalc::runtime
