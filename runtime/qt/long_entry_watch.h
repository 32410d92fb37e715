// SPDX-License-Identifier: MIT
#pragma once

#include <QFont>
#include <QObject>

class QLineEdit;

namespace addcalc::runtime {

// Keeps a pasted text of megabytes in the entry from using the CPU while nothing happens, keeps
// each key on it as quick as QLineEdit can be made, and gives its memory back once it is short
// again. QLineEdit lays out its whole text on every edit and measures and draws all of it on every
// repaint; past a length no one reads character by character, the entry changes how it does that:
//
// - The cursor stays lit instead of blinking, since each blink repaints the entry. Qt keeps the
//   flash time for the whole application, with no setting for one widget; the entry is this
//   program's only text cursor, so holding it application-wide changes nothing else, and it is
//   put back as soon as the entry is short again or gone.
// - The entry's font skips OpenType shaping where a script does not need it, which is most of
//   what a layout and a repaint cost on a text of digits, and takes every character from its own
//   face, without looking in others for one it lacks. A short entry keeps the font as it was, so
//   whatever a user reads in it is shaped and drawn as everywhere else.
// - Its direction, left to right or right to left, is found once rather than on every edit.
// - A key's release does not reach it. QLineEdit repaints on a release only to restart the
//   cursor's blinking, which a long entry does not do, and asks there for an on-screen keyboard,
//   which someone typing on a keyboard does not need; a typist lets go of a key after its repaint,
//   so that second repaint would double the work of every key.
// - Once the entry is short again, the memory its layouts held goes back to the system; while it
//   is long, the heap keeps what they free for the next edit (heap.h).
//
// A watch belongs to the one line edit it watches and goes with it. It keeps that line edit rather
// than ask the window for its entry: while the window renews its entry, the window's entry is
// already the next line edit.
class LongEntryWatch : public QObject
{
public:
    explicit LongEntryWatch(QLineEdit *entry);
    ~LongEntryWatch() override;

    static constexpr qsizetype longestShortEntry = 10'000;

    // Whether the entry has held a long text at any time, even if it is short now.
    bool hasBeenLong() const { return beenLong; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void follow(qsizetype length);
    void holdDirection();

    QLineEdit *entry;
    QFont shortFont;
    int savedFlashTime = -1;
    bool beenLong = false;
};

} // namespace addcalc::runtime
