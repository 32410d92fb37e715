// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

#include <algorithm>
#include <optional>
#include <vector>

namespace addcalc::runtime {

// The entry's text, its cursor and selection, and the user's edits to undo and redo. An edit
// keeps only the text it took out and put in, so a pasted megabyte costs one step of its own
// size, whatever the length of what is around it.
class EntryEdits
{
public:
    const QString &text() const { return content; }
    qsizetype cursor() const { return cursorAt; }
    qsizetype anchor() const { return anchorAt; }
    qsizetype selectionStart() const { return std::min(cursorAt, anchorAt); }
    qsizetype selectionEnd() const { return std::max(cursorAt, anchorAt); }
    bool hasSelection() const { return cursorAt != anchorAt; }
    QString selectedText() const;

    // A text set from outside the user's typing: the history starts over, the cursor at the end.
    void reset(const QString &text);
    // Moves the cursor, keeping the anchor where it was if `select` is true.
    void moveCursor(qsizetype position, bool select);
    void select(qsizetype anchor, qsizetype cursor);

    // Replaces [start, end) with `inserted` as one step of the history, and leaves the cursor after
    // it. A typed character joins the typed characters just before it, so undo takes back a word
    // rather than a letter.
    enum class Step : bool { Separate, JoinTyping };
    void replace(qsizetype start, qsizetype end, const QString &inserted, Step step);
    void replaceSelection(const QString &inserted, Step step);

    // What an undo or redo put where, for those who follow the text.
    struct Change
    {
        qsizetype start;
        QString removed;
        QString inserted;
    };
    bool canUndo() const { return done > 0; }
    bool canRedo() const { return done < history.size(); }
    std::optional<Change> undo();
    std::optional<Change> redo();

private:
    struct Edit
    {
        qsizetype start;
        QString removed;
        QString inserted;
        qsizetype cursorBefore;
        qsizetype anchorBefore;
    };

    qsizetype clamped(qsizetype position) const;

    QString content;
    qsizetype cursorAt = 0;
    qsizetype anchorAt = 0;
    std::vector<Edit> history;
    size_t done = 0;
    // Typing joins the last step only while nothing else happened in between.
    bool typingGoesOn = false;
};

} // namespace addcalc::runtime
