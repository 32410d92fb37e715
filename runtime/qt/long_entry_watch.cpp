// SPDX-License-Identifier: MIT
#include "long_entry_watch.h"

#include <QGuiApplication>
#include <QLineEdit>
#include <QStyleHints>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace addcalc::runtime {

namespace {

void giveFreedMemoryBack()
{
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

} // namespace

LongEntryWatch::LongEntryWatch(QLineEdit *entry) : QObject(entry)
{
    connect(entry, &QLineEdit::textChanged, this,
            [this](const QString &text) { follow(text.size()); });
}

LongEntryWatch::~LongEntryWatch()
{
    follow(0);
}

void LongEntryWatch::follow(qsizetype length)
{
    QStyleHints *hints = QGuiApplication::styleHints();
    const bool isLong = length > longestBlinkingEntry;
    if (isLong && savedFlashTime < 0) {
        savedFlashTime = hints->cursorFlashTime();
        hints->setCursorFlashTime(0);
    } else if (!isLong && savedFlashTime >= 0) {
        hints->setCursorFlashTime(savedFlashTime);
        savedFlashTime = -1;
        giveFreedMemoryBack();
    }
}

} // namespace addcalc::runtime
