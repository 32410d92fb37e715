// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>

class QLabel;

namespace addcalc::runtime {

// Has a screen reader say the total when it changes while the focus stays on a key. Qt 6.4 gives
// a label no way to be a live region (its AT-SPI bridge answers every GetAttributes with an empty
// set) nor to make an announcement (it drops QAccessible::Alert), and Orca passes over a change
// of the name or the text of an object that has no focus. What Orca does speak from any object is
// a notification that shows: so this object, beside the total and seen only by assistive
// technology, is a notification named as the total is, and shows each time the total changes.
// Orca says "notification Total: 12".
class TotalAnnouncement : public QObject
{
public:
    explicit TotalAnnouncement(QLabel *total);

    void announce();

private:
    QLabel *total;
};

} // namespace addcalc::runtime
