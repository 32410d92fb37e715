// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

namespace addcalc::runtime {

// Where the cursor stops when it moves by a character (a whole grapheme: a letter with its marks,
// a pair of surrogates) or by a word. Only the text near the cursor is looked at, so a step in a
// text of megabytes costs no more than in a short one unless the word itself is that long.
enum class Stop { Character, WordStart };

qsizetype stopAfter(const QString &text, qsizetype position, Stop stop);
qsizetype stopBefore(const QString &text, qsizetype position, Stop stop);

} // namespace addcalc::runtime
