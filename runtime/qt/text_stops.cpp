// SPDX-License-Identifier: MIT
#include "text_stops.h"

#include <QTextBoundaryFinder>

#include <algorithm>

namespace addcalc::runtime {

namespace {

constexpr qsizetype firstReach = 64;

QTextBoundaryFinder::BoundaryType boundaryType(Stop stop)
{
    return stop == Stop::Character ? QTextBoundaryFinder::Grapheme : QTextBoundaryFinder::Word;
}

// Every grapheme boundary is a stop; of the word boundaries, those where a word begins.
bool stopsHere(const QTextBoundaryFinder &finder, Stop stop)
{
    return stop == Stop::Character
        || finder.boundaryReasons().testFlag(QTextBoundaryFinder::StartOfItem);
}

} // namespace

// The finder sees a window of the text, and the window's own ends look like boundaries: only a
// stop inside the window, or at an end that is the text's own, counts. Without one, the window
// grows fourfold and the search runs again.
qsizetype stopAfter(const QString &text, qsizetype position, Stop stop)
{
    for (qsizetype reach = firstReach;; reach *= 4) {
        const qsizetype end = std::min(text.size(), position + reach);
        QTextBoundaryFinder finder(boundaryType(stop),
                                   QStringView(text).sliced(position, end - position));
        for (qsizetype at = finder.toNextBoundary(); at > 0; at = finder.toNextBoundary()) {
            if (position + at == end && end < text.size())
                break;
            if (stopsHere(finder, stop))
                return position + at;
        }
        if (end == text.size())
            return end;
    }
}

qsizetype stopBefore(const QString &text, qsizetype position, Stop stop)
{
    for (qsizetype reach = firstReach;; reach *= 4) {
        const qsizetype start = std::max<qsizetype>(0, position - reach);
        QTextBoundaryFinder finder(boundaryType(stop),
                                   QStringView(text).sliced(start, position - start));
        finder.toEnd();
        for (qsizetype at = finder.toPreviousBoundary(); at >= 0;
             at = finder.toPreviousBoundary()) {
            if (at == 0 && start > 0)
                break;
            if (stopsHere(finder, stop))
                return start + at;
        }
        if (start == 0)
            return 0;
    }
}

} // namespace addcalc::runtime
