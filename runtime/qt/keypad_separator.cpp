// SPDX-License-Identifier: MIT
// The keypad's decimal key typing the user's separator into the entry.
#include "keypad_separator.h"

#include <QKeyEvent>
#include <QLineEdit>

#include <utility>

namespace addcalc::runtime {

KeypadSeparator::KeypadSeparator(QLineEdit *entry, QString separator) :
    QObject(entry), entry(entry), separator(std::move(separator))
{
    entry->installEventFilter(this);
}

bool KeypadSeparator::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return QObject::eventFilter(watched, event);
    const auto *key = static_cast<const QKeyEvent *>(event);
    const bool decimalKey = key->key() == Qt::Key_Period || key->key() == Qt::Key_Comma;
    // Only the key itself: with Ctrl or Alt it is a shortcut, not typing.
    if (!decimalKey || key->modifiers() != Qt::KeypadModifier)
        return QObject::eventFilter(watched, event);
    // As typed: over the selection, into the undo history.
    entry->insert(separator);
    return true;
}

} // namespace addcalc::runtime
