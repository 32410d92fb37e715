// SPDX-License-Identifier: MIT
#pragma once

class QWidget;

namespace addcalc::runtime {

// A session that ends sends SIGTERM, a terminal's Ctrl+C sends SIGINT: either closes the window as
// its frame's close button does, so the program ends the usual way, with status 0.
void closeOnTerminationSignal(QWidget &window);

} // namespace addcalc::runtime
