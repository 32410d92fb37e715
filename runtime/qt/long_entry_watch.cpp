// SPDX-License-Identifier: MIT
#include "long_entry_watch.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QStyleHints>

#include <limits>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace addcalc::runtime {

namespace {

#if defined(__GLIBC__)
// glibc's defaults, as its manual gives them.
constexpr int defaultMmapMax = 65536;
constexpr int defaultTrimThreshold = 128 * 1024;
#endif

// Every edit of a long entry lays the whole text out again in buffers of about 30 bytes a
// character, and a repaint measures it in as much again. Left to malloc, each such buffer is a
// fresh mapping from the system, which the kernel must fault in and zero page by page, and it is
// given back as soon as it is freed. While the entry is long, the heap serves them and keeps what
// they free, so the next edit reuses pages that are already there.
void keepLargeBuffers()
{
#if defined(__GLIBC__)
    mallopt(M_MMAP_MAX, 0);
    mallopt(M_TRIM_THRESHOLD, std::numeric_limits<int>::max());
#endif
}

void useDefaultBuffers()
{
#if defined(__GLIBC__)
    mallopt(M_MMAP_MAX, defaultMmapMax);
    mallopt(M_TRIM_THRESHOLD, defaultTrimThreshold);
#endif
}

} // namespace

LongEntryWatch::LongEntryWatch(QLineEdit *entry) : QObject(entry), entry(entry)
{
    connect(entry, &QLineEdit::textChanged, this,
            [this](const QString &text) { follow(text.size()); });
    entry->installEventFilter(this);
}

// The entry is being destroyed with its children, so only what belongs to the application is put
// back.
LongEntryWatch::~LongEntryWatch()
{
    if (savedFlashTime < 0)
        return;
    QGuiApplication::styleHints()->setCursorFlashTime(savedFlashTime);
    useDefaultBuffers();
}

void LongEntryWatch::giveFreedMemoryBack()
{
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

bool LongEntryWatch::eventFilter(QObject * /*watched*/, QEvent *event)
{
    return event->type() == QEvent::KeyRelease && savedFlashTime >= 0;
}

void LongEntryWatch::follow(qsizetype length)
{
    const bool isLong = length > longestShortEntry;
    const bool wasLong = savedFlashTime >= 0;
    if (isLong == wasLong)
        return;
    QStyleHints *hints = QGuiApplication::styleHints();
    if (isLong) {
        beenLong = true;
        savedFlashTime = hints->cursorFlashTime();
        hints->setCursorFlashTime(0);
        shortFont = entry->font();
        QFont plain = shortFont;
        plain.setStyleStrategy(QFont::StyleStrategy(QFont::PreferNoShaping | QFont::NoFontMerging));
        entry->setFont(plain);
        keepLargeBuffers();
        // Not from inside the line edit's own change, which is still under way.
        QMetaObject::invokeMethod(
            this, [this] { holdDirection(); }, Qt::QueuedConnection);
    } else {
        entry->setFont(shortFont);
        hints->setCursorFlashTime(savedFlashTime);
        savedFlashTime = -1;
        useDefaultBuffers();
        giveFreedMemoryBack();
    }
}

// QLineEdit finds its text's direction anew for each layout and each placing of the cursor, by
// reading up to the first letter; a text of digits has none, so each search reads all of it. A
// long entry keeps the direction its text has now. The keyboard's direction keys are the one way
// to tell a line edit that, and they hold until the line edit is replaced.
void LongEntryWatch::holdDirection()
{
    if (savedFlashTime < 0)
        return;
    QKeyEvent direction(QEvent::KeyPress,
                        entry->text().isRightToLeft() ? Qt::Key_Direction_R : Qt::Key_Direction_L,
                        Qt::NoModifier);
    QCoreApplication::sendEvent(entry, &direction);
}

} // namespace addcalc::runtime
