// SPDX-License-Identifier: MIT
#pragma once

class QLabel;

namespace addcalc::runtime {

// The total as a user takes it away: the mouse selects its text, as in any label that offers
// that, and its menu's one item, Qt's own "Copy" in the user's language, puts the number alone on
// the clipboard, without the words before it. The total still takes no keyboard focus, so the
// tab order stays as designed.
void letTotalBeCopied(QLabel &total);

} // namespace addcalc::runtime
