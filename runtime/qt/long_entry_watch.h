// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>

class QLineEdit;

namespace addcalc::runtime {

// Keeps a long entry from costing anything while nothing happens, and gives its memory back once
// it is short again.
//
// QLineEdit measures and draws its whole text on every repaint, and a blinking cursor repaints it
// twice a second: with a pasted text of megabytes that kept a core busy. Past a length where a
// repaint costs milliseconds, the cursor stays lit instead of blinking. Qt keeps the flash time
// for the whole application, with no setting for one widget; the entry is this program's only text
// cursor, so holding it application-wide changes nothing else, and it is put back as soon as the
// entry is short again or gone.
//
// While the entry is long, the large buffers in which Qt lays it out are kept for the next edit
// rather than mapped afresh each time; once it is short again, the freed memory goes back to the
// system, where the C library can do that.
class LongEntryWatch : public QObject
{
public:
    explicit LongEntryWatch(QLineEdit *entry);
    ~LongEntryWatch() override;

    // Longer than this, a repaint of the entry starts to cost milliseconds.
    static constexpr qsizetype longestBlinkingEntry = 10'000;

private:
    void follow(qsizetype length);

    int savedFlashTime = -1;
};

} // namespace addcalc::runtime
