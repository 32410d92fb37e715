// SPDX-License-Identifier: MIT
#pragma once

namespace addcalc {

inline constexpr int windowIconSize = 64;

// The icon at 64 px, row by row, a red, green, blue and alpha byte to each pixel, rendered from the
// SVG by scripts/render-icons.sh. Ready-made pixels spare the start the image decoder, and with it
// Qt's loading of every image format plugin it has, which costs more than the rest of the window's
// start-up together.
extern const unsigned char windowIconPixels[windowIconSize * windowIconSize * 4];

} // namespace addcalc
