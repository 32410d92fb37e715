// SPDX-License-Identifier: MIT
// What the entry shows and where: the stretch of text in sight, laid out on demand, and how it
// scrolls to keep the cursor in sight.
#include "entry_field.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>

#include <algorithm>
#include <cmath>

namespace addcalc::runtime {

namespace {

// As Qt's line edit has them, so the entry looks the same: the text's distance from the frame,
// and the room kept at the right for the cursor after the last character.
constexpr qreal horizontalMargin = 2;
constexpr qreal cursorRoom = 2;

// A first stretch of this many characters, growing fourfold, covers a line of ordinary text with
// one layout and a megabyte with a few.
constexpr qsizetype firstReach = 64;

// Control characters and separators of lines or paragraphs have no place on one line: they show
// as spaces, as in Qt's line edit, though the text keeps them.
void blankUnshowable(QString &text)
{
    for (QChar &c : text) {
        if ((c.unicode() < 0x20 && c != QChar::Tabulation) || c == QChar::LineSeparator
            || c == QChar::ParagraphSeparator || c == QChar::ObjectReplacementCharacter)
            c = QChar::Space;
    }
}

} // namespace

qreal EntryField::Piece::width() const
{
    return layout->lineAt(0).naturalTextWidth();
}

qreal EntryField::Piece::x(qsizetype position) const
{
    return layout->lineAt(0).cursorToX(int(position - start));
}

QStyleOptionFrame EntryField::frameOption() const
{
    QStyleOptionFrame option;
    option.initFrom(this);
    option.rect = contentsRect();
    option.lineWidth = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, this);
    option.midLineWidth = 0;
    option.state |= QStyle::State_Sunken;
    option.features = QStyleOptionFrame::None;
    return option;
}

// The line the text stands on, in the middle of the frame's inside.
QRectF EntryField::lineRect() const
{
    const QStyleOptionFrame panel = frameOption();
    const QRect inside = style()->subElementRect(QStyle::SE_LineEditContents, &panel, this);
    const int height = fontMetrics().height();
    const int top = inside.y() + (inside.height() - height + 1) / 2;
    return {inside.x() + horizontalMargin, qreal(top), inside.width() - 2 * horizontalMargin,
            qreal(height)};
}

qsizetype EntryField::shownCursor() const
{
    return edits.cursor() + (preedit.isEmpty() ? 0 : preeditCursor);
}

qsizetype EntryField::shownPosition(qsizetype position) const
{
    return position <= edits.cursor() ? position : position + preedit.size();
}

qsizetype EntryField::textPosition(qsizetype shown) const
{
    const qsizetype cursor = edits.cursor();
    if (shown <= cursor)
        return shown;
    return shown < cursor + preedit.size() ? cursor : shown - preedit.size();
}

// [start, end) of the shown text: the text with the unfinished input at the cursor.
QString EntryField::shown(qsizetype start, qsizetype end) const
{
    const QString &text = edits.text();
    const qsizetype cursor = edits.cursor();
    QString part;
    if (preedit.isEmpty() || end <= cursor) {
        part = text.sliced(start, end - start);
    } else {
        const qsizetype preeditEnd = cursor + preedit.size();
        part.reserve(end - start);
        if (start < cursor)
            part += QStringView(text).sliced(start, cursor - start);
        const qsizetype from = std::max(start, cursor);
        const qsizetype to = std::min(end, preeditEnd);
        if (from < to)
            part += QStringView(preedit).sliced(from - cursor, to - from);
        const qsizetype after = std::max(start, preeditEnd);
        if (after < end)
            part += QStringView(text).sliced(after - preedit.size(), end - after);
    }
    blankUnshowable(part);
    return part;
}

EntryField::Piece EntryField::layOut(qsizetype start, qsizetype end) const
{
    Piece piece{start, end, std::make_unique<QTextLayout>(shown(start, end), font(), this)};
    QTextOption option;
    option.setTextDirection(layoutDirection());
    option.setFlags(QTextOption::IncludeTrailingSpaces);
    piece.layout->setTextOption(option);
    piece.layout->setCacheEnabled(true);

    const qsizetype preeditAt = edits.cursor();
    if (!preedit.isEmpty() && preeditAt < end && preeditAt + preedit.size() > start) {
        QList<QTextLayout::FormatRange> formats;
        for (QTextLayout::FormatRange range : preeditFormats) {
            const qsizetype from = std::max(start, preeditAt + range.start);
            const qsizetype to = std::min(end, preeditAt + range.start + range.length);
            if (from >= to)
                continue;
            range.start = int(from - start);
            range.length = int(to - from);
            formats.append(range);
        }
        piece.layout->setFormats(formats);
    }

    piece.layout->beginLayout();
    piece.layout->createLine();
    piece.layout->endLayout();
    return piece;
}

// From `start` on, enough of the shown text to cover `width`, or all the rest.
EntryField::Piece EntryField::forwardFrom(qsizetype start, qreal width) const
{
    const qsizetype length = shownLength();
    for (qsizetype reach = firstReach;; reach *= 4) {
        qsizetype end = std::min(length, start + reach);
        if (end < length && shown(end, end + 1).front().isLowSurrogate())
            ++end;
        Piece piece = layOut(start, end);
        if (end == length || piece.width() >= width)
            return piece;
    }
}

// Up to `end`, enough of the shown text to cover `width`, or all of it before.
EntryField::Piece EntryField::backFrom(qsizetype end, qreal width) const
{
    for (qsizetype reach = firstReach;; reach *= 4) {
        qsizetype start = std::max<qsizetype>(0, end - reach);
        if (start > 0 && shown(start, start + 1).front().isLowSurrogate())
            --start;
        Piece piece = layOut(start, end);
        if (start == 0 || piece.width() >= width)
            return piece;
    }
}

EntryField::Piece EntryField::visiblePiece() const
{
    return forwardFrom(viewStart, lineRect().width() - viewX);
}

QPointF EntryField::origin(const Piece &piece) const
{
    const QRectF line = lineRect();
    return {line.left() + viewX - piece.x(piece.start), line.top()};
}

// Scrolls so that `position` of the shown text stands at the line's right edge, with room for the
// cursor, or the text's beginning at the left edge if that is further right.
void EntryField::endAtRightEdge(qsizetype position)
{
    const qreal width = lineRect().width() - cursorRoom;
    const Piece piece = backFrom(position, width);
    const qreal right = piece.x(position);
    if (piece.start == 0 && right - piece.x(0) <= width) {
        viewStart = 0;
        viewX = 0;
        return;
    }
    const QTextLine line = piece.layout->lineAt(0);
    int first = line.xToCursor(right - width, QTextLine::CursorBetweenCharacters);
    if (first > 0 && line.cursorToX(first) > right - width)
        first = piece.layout->previousCursorPosition(first);
    viewStart = piece.start + first;
    viewX = width - std::round(right - line.cursorToX(first));
}

// As Qt's line edit scrolls: a text that fits stands at the right; otherwise the view moves only
// when the cursor leaves it, to put the cursor at the edge it left by, and never leaves empty room
// at the right while text is hidden at the left.
void EntryField::followCursor()
{
    const qreal width = lineRect().width();
    const qsizetype length = shownLength();
    const Piece tail = backFrom(length, width);
    if (tail.start == 0 && tail.width() + cursorRoom <= width) {
        viewStart = 0;
        viewX = width - cursorRoom - std::round(tail.width());
        return;
    }

    viewStart = std::min(viewStart, length);
    const qsizetype cursor = shownCursor();
    if (cursor < viewStart) {
        viewStart = cursor;
        viewX = 0;
    } else {
        const Piece piece = forwardFrom(viewStart, width - viewX);
        const qreal cursorX = viewX + piece.x(std::min(cursor, piece.end)) - piece.x(piece.start);
        if (cursor > piece.end || cursorX > width - cursorRoom)
            endAtRightEdge(cursor);
        else if (cursorX < 0) {
            viewStart = cursor;
            viewX = 0;
        }
    }

    const Piece inSight = forwardFrom(viewStart, width - viewX);
    if (inSight.end == length && viewX + inSight.width() + cursorRoom < width)
        endAtRightEdge(length);
}

void EntryField::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QStyleOptionFrame panel = frameOption();
    style()->drawPrimitive(QStyle::PE_PanelLineEdit, &panel, &painter, this);
    painter.setClipRect(style()->subElementRect(QStyle::SE_LineEditContents, &panel, this));

    const Piece piece = visiblePiece();
    const QPointF at = origin(piece);
    QList<QTextLayout::FormatRange> selection;
    if (edits.hasSelection()) {
        const qsizetype from = std::max(piece.start, shownPosition(edits.selectionStart()));
        const qsizetype to = std::min(piece.end, shownPosition(edits.selectionEnd()));
        if (from < to) {
            QTextLayout::FormatRange range;
            range.start = int(from - piece.start);
            range.length = int(to - from);
            range.format.setBackground(palette().brush(QPalette::Highlight));
            range.format.setForeground(palette().brush(QPalette::HighlightedText));
            selection.append(range);
        }
    }
    painter.setPen(palette().color(QPalette::Text));
    piece.layout->draw(&painter, at, selection);

    const qsizetype cursor = shownCursor();
    if (hasFocus() && cursorLit && cursor >= piece.start && cursor <= piece.end) {
        const int width = style()->pixelMetric(QStyle::PM_TextCursorWidth, nullptr, this);
        piece.layout->drawCursor(&painter, at, int(cursor - piece.start), width);
    }
}

// As wide as Qt's line edit makes it, so that an input method's window and the repaint of a
// blink cover the cursor however it is drawn.
QRect EntryField::cursorRect() const
{
    const Piece piece = visiblePiece();
    const QRectF line = lineRect();
    const qsizetype cursor = std::clamp(shownCursor(), piece.start, piece.end);
    const qreal x = origin(piece).x() + piece.x(cursor);
    const int width = style()->pixelMetric(QStyle::PM_TextCursorWidth, nullptr, this);
    return {qRound(x) - 4, qRound(line.top()), width + 9, qRound(line.height())};
}

QRect EntryField::characterRect(qsizetype position) const
{
    const Piece piece = visiblePiece();
    // The character at the cursor shows after an input method's unfinished text.
    const qsizetype start = position < edits.cursor() ? position : position + preedit.size();
    if (position >= edits.text().size() || start < piece.start || start >= piece.end)
        return {};
    qsizetype end = start + 1;
    if (end < piece.end && shown(start, end).front().isHighSurrogate())
        ++end;
    const QPointF at = origin(piece);
    const QRectF line = lineRect();
    const qreal left = piece.x(start);
    const qreal right = piece.x(end);
    return QRectF(at.x() + std::min(left, right), line.top(), std::abs(right - left), line.height())
        .toAlignedRect();
}

qsizetype EntryField::positionAt(QPoint point) const
{
    const Piece piece = visiblePiece();
    const int offset = piece.layout->lineAt(0).xToCursor(point.x() - origin(piece).x());
    return textPosition(piece.start + offset);
}

} // namespace addcalc::runtime
