// SPDX-License-Identifier: MIT
#pragma once

// How this class meets its window and the toolkits: docs/architecture.md.
//
// The number being keyed in has no variable: it lives as the entry text and is read afresh at
// every key, so whatever the user typed counts exactly like what the keys wrote. A key that
// fails writes nothing, leaving the entry, the total and its caption as they were.

#include "forms_runtime.h"

namespace addcalc {

class frmCalculator
{
public:
    explicit frmCalculator(runtime::FormsRuntime &forms);

    double dblTotal = 0;

    void Form_Load();
    void cmd0_Click();
    void cmd1_Click();
    void cmd2_Click();
    void cmd3_Click();
    void cmd4_Click();
    void cmd5_Click();
    void cmd6_Click();
    void cmd7_Click();
    void cmd8_Click();
    void cmd9_Click();
    void cmdAdd_Click();
    void cmdCC_Click();
    void cmdCE_Click();
    void cmdOff_Click();

private:
    double entryValue() const;
    std::string text(double value) const;
    void writeTotalCaption();
    void shiftIn(int digit);

    runtime::FormsRuntime &forms;
};

} // namespace addcalc
