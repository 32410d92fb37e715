// SPDX-License-Identifier: MIT
#pragma once

// The language of the keys corpus, read as text: '0' to '9', '+', 'C' (CC), 'E' (CE) and 'X'
// (Off) press keys; a text between single quotes is typed into the entry; other bytes are
// skipped. A leading ',' gives the user a comma for the separator.

#include "frmCalculator.h"

#include <cstddef>
#include <string_view>

namespace addcalc::fuzz {

using Procedure = void (frmCalculator::*)();

inline Procedure procedureFor(char key)
{
    static constexpr Procedure digits[] = {
        &frmCalculator::cmd0_Click, &frmCalculator::cmd1_Click, &frmCalculator::cmd2_Click,
        &frmCalculator::cmd3_Click, &frmCalculator::cmd4_Click, &frmCalculator::cmd5_Click,
        &frmCalculator::cmd6_Click, &frmCalculator::cmd7_Click, &frmCalculator::cmd8_Click,
        &frmCalculator::cmd9_Click,
    };
    switch (key) {
    case '+':
        return &frmCalculator::cmdAdd_Click;
    case 'C':
        return &frmCalculator::cmdCC_Click;
    case 'E':
        return &frmCalculator::cmdCE_Click;
    case 'X':
        return &frmCalculator::cmdOff_Click;
    default:
        return key >= '0' && key <= '9' ? digits[key - '0'] : nullptr;
    }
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
        } else if (procedureFor(step)) {
            press(step);
            if (step == 'X')
                return;
        }
    }
}

} // namespace addcalc::fuzz
