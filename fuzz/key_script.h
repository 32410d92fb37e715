// SPDX-License-Identifier: MIT
#pragma once

// The language of the keys corpus, read as text: '0' to '9', '+', 'C' (CC), 'E' (CE) and 'X'
// (Off) press keys; a text between single quotes is typed into the entry; other bytes are
// skipped. A leading ',' gives the user a comma for the separator.

#include "events.h"

#include <cstddef>
#include <string_view>

namespace addcalc::fuzz {

// The caption of the key a byte of the script presses; empty for a byte that presses none.
inline std::string_view captionFor(char step)
{
    static constexpr std::string_view digits = "0123456789";
    switch (step) {
    case '+':
        return "+";
    case 'C':
        return "CC";
    case 'E':
        return "CE";
    case 'X':
        return "Off";
    default:
        return step >= '0' && step <= '9' ? digits.substr(step - '0', 1) : std::string_view();
    }
}

// The procedure the key a byte presses runs, as the window binds it; null for a byte that
// presses no key.
inline form::Procedure stepProcedure(char step)
{
    return form::keyProcedure(captionFor(step));
}

// Removes the leading ',' and says whether there was one.
inline bool takeCommaSeparator(std::string_view &steps)
{
    if (!steps.starts_with(','))
        return false;
    steps.remove_prefix(1);
    return true;
}

// Calls type(text) for each quoted text and press(key) for each key, in order; Off is the last
// key, since the window is gone after it.
template <typename Type, typename Press>
void runKeyScript(std::string_view steps, Type &&type, Press &&press)
{
    while (!steps.empty()) {
        const char step = steps.front();
        steps.remove_prefix(1);
        if (step == '\'') {
            const std::size_t close = steps.find('\'');
            type(steps.substr(0, close));
            steps.remove_prefix(close == std::string_view::npos ? steps.size() : close + 1);
        } else if (stepProcedure(step)) {
            press(step);
            if (step == 'X')
                return;
        }
    }
}

} // namespace addcalc::fuzz
