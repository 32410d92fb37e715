// SPDX-License-Identifier: MIT
// What keeps an entry of megabytes cheap on Qt, and says when the entry must be renewed.
#include "long_entry_watch.h"

#include "heap.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QStyleHints>

namespace addcalc::runtime {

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
        // Not from inside the line edit's own change, which is still under way.
        QMetaObject::invokeMethod(
            this, [this] { holdDirection(); }, Qt::QueuedConnection);
    } else {
        entry->setFont(shortFont);
        hints->setCursorFlashTime(savedFlashTime);
        savedFlashTime = -1;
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
