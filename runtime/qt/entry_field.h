// SPDX-License-Identifier: MIT
#pragma once

#include "entry_edits.h"

#include <QBasicTimer>
#include <QTextLayout>
#include <QWidget>

#include <memory>
#include <utility>

class QMenu;
class QStyleOptionFrame;

namespace addcalc::runtime {

// A one-line, right-aligned text entry without a length limit. It shapes and lays out only the
// part of its text that shows, so a pasted text of megabytes edits, repaints and blinks as quickly
// as a short one; Qt's line edit lays out all of it on every change and repaint. For the user it
// is a line edit: keys and mouse, selection, the clipboards, undo, the context menu, input
// methods and screen readers.
class EntryField : public QWidget
{
    Q_OBJECT

public:
    explicit EntryField(QWidget *parent = nullptr);

    QString text() const { return edits.text(); }
    // Puts in a text from outside the user's editing, which starts the undo history over.
    void setText(const QString &text);

    qsizetype cursorPosition() const { return edits.cursor(); }
    void setCursorPosition(qsizetype position);
    qsizetype selectionStart() const { return edits.selectionStart(); }
    qsizetype selectionEnd() const { return edits.selectionEnd(); }
    void setSelection(qsizetype anchor, qsizetype cursor);

    // The user's edits, each one step to undo.
    void replace(qsizetype start, qsizetype end, const QString &text);
    void undo();
    void redo();
    void cut();
    void copy() const;
    void paste();
    void deleteSelection();
    void selectAll();
    QMenu *createStandardContextMenu();

    QRect cursorRect() const;
    // Where a character shows, or an empty rectangle where it is scrolled out of sight.
    QRect characterRect(qsizetype position) const;
    qsizetype positionAt(QPoint point) const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;
    void timerEvent(QTimerEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    // A stretch of the shown text (the text with any input method's unfinished text at the
    // cursor), shaped and laid out on one line.
    struct Piece
    {
        qsizetype start = 0;
        qsizetype end = 0;
        std::unique_ptr<QTextLayout> layout;

        qreal width() const;
        qreal x(qsizetype position) const;
    };

    bool keyEdits(QKeyEvent *event);
    bool keyMoves(QKeyEvent *event);

    void apply(qsizetype start, qsizetype end, const QString &inserted, EntryEdits::Step step);
    QStyleOptionFrame frameOption() const;
    QRectF lineRect() const;
    qsizetype surroundingStart() const;
    qsizetype surroundingEnd() const;
    QString shown(qsizetype start, qsizetype end) const;
    qsizetype shownLength() const { return edits.text().size() + preedit.size(); }
    qsizetype shownCursor() const;
    qsizetype shownPosition(qsizetype position) const;
    qsizetype textPosition(qsizetype shownPosition) const;
    Piece layOut(qsizetype start, qsizetype end) const;
    Piece forwardFrom(qsizetype start, qreal width) const;
    Piece backFrom(qsizetype end, qreal width) const;
    Piece visiblePiece() const;
    QPointF origin(const Piece &piece) const;
    void endAtRightEdge(qsizetype position);
    void followCursor();

    void moveCursor(qsizetype position, bool select);
    void edited(qsizetype start, const QString &removed, const QString &inserted);
    void changed();
    void restartBlinking();
    void copySelectionForMiddleClick() const;
    std::pair<qsizetype, qsizetype> wordAt(qsizetype position) const;

    EntryEdits edits;
    QString preedit;
    qsizetype preeditCursor = 0;
    QList<QTextLayout::FormatRange> preeditFormats;

    // The shown text from `viewStart` on begins `viewX` pixels into the line, which may be less
    // than zero for a character cut at the left edge. Whole pixels, as in Qt's line edit, keep the
    // text as sharp as it is there at any scale.
    qsizetype viewStart = 0;
    qreal viewX = 0;

    QBasicTimer blinking;
    bool cursorLit = true;
    bool selectingWithMouse = false;
    // The word a double click selected, while its button is held; -1 otherwise.
    std::pair<qsizetype, qsizetype> heldWord{-1, -1};
    qint64 doubleClickedAt = 0;
    bool wasLong = false;
};

} // namespace addcalc::runtime
