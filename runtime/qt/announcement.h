// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <QString>

class QWidget;

namespace addcalc::runtime {

// Has a screen reader say a text that changed while the focus stays on a key: the new total, or
// the number a key wrote into the entry. Qt 6.4 gives a widget no way to be a live region (its
// AT-SPI bridge answers every GetAttributes with an empty set) nor to make an announcement (it
// drops QAccessible::Alert), and Orca passes over a change of the name or the text of an object
// that has no focus. What Orca does speak from any object is a notification that shows: so this
// object, beside the widget whose text it says and seen only by assistive technology, is a
// notification named by the words it was last given, and shows each time it is given words.
// Orca says "notification Total: 12".
class Announcement : public QObject
{
public:
    explicit Announcement(QWidget *beside);

    void announce(const QString &words);

private:
    QString words;
};

} // namespace addcalc::runtime
