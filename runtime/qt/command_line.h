// SPDX-License-Identifier: MIT
#pragma once

#include "project.h"

#include <optional>

namespace addcalc::runtime {

// Answers --help and --version, and refuses an option that neither the program nor Qt knows,
// all without a display, in the words of the translators installed. Returns the exit status when
// the program should end here, nothing when the window should open; Qt's own options are left for
// QApplication to take.
std::optional<int> answerCommandLine(const Project &project, int argc, char **argv);

} // namespace addcalc::runtime
