// SPDX-License-Identifier: MIT
#pragma once

#include "project.h"

#include <functional>
#include <string_view>

namespace addcalc::runtime {

// Runs the procedure bound to an event, and hands the words of whatever it raises to `report`,
// which shows them the toolkit's way: the error's name and, for an error the calculator raises, a
// sentence that explains it (empty for anything else). An error the calculator raises leaves
// everything as it was and the user carries on; anything else leaves the program in a state
// nobody planned for, and the answer is true.
bool raiseAndReport(FormObject &form, std::string_view source, Event event,
                    const std::function<void(const char *words, const char *explanation)> &report);

} // namespace addcalc::runtime
