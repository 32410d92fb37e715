// SPDX-License-Identifier: MIT
#pragma once

class QWidget;

namespace addcalc::runtime {

// A session that ends sends SIGTERM, a terminal's Ctrl+C sends SIGINT: either closes the window as
// its frame's close button does, so the program ends the usual way, with status 0.

// First thing at start, so a signal that comes before the window exists is kept for it rather than
// ending the program by the signal.
void catchTerminationSignals();

// Once the window exists: a signal caught before or after closes it from the event loop.
void closeOnTerminationSignal(QWidget &window);

} // namespace addcalc::runtime
