// SPDX-License-Identifier: MIT
// The calculator's procedures: what each key, and the window's Load, does to the entry and total.
#include "frmCalculator.h"

#include "arithmetic_check.h"
#include "number_text.h"

namespace addcalc {

frmCalculator::frmCalculator(runtime::FormsRuntime &forms) : forms(forms)
{
}

double frmCalculator::entryValue() const
{
    return textToNumber(forms.entryText(), forms.decimalSeparator());
}

std::string frmCalculator::text(double value) const
{
    return numberToText(value, forms.decimalSeparator());
}

void frmCalculator::writeTotalCaption()
{
    forms.setTotalCaption("Total: " + text(dblTotal));
}

void frmCalculator::shiftIn(int digit)
{
    forms.setEntryText(text(checkedShiftIn(entryValue(), digit)));
}

void frmCalculator::Form_Load()
{
    forms.show();
    forms.setEntryText(integerToText(0));
    writeTotalCaption();
}

void frmCalculator::cmd0_Click()
{
    // Zero in any form ("0", "00", "0.0") stays as the user sees it.
    if (entryValue() != 0)
        shiftIn(0);
}

void frmCalculator::cmd1_Click()
{
    shiftIn(1);
}
void frmCalculator::cmd2_Click()
{
    shiftIn(2);
}
void frmCalculator::cmd3_Click()
{
    shiftIn(3);
}
void frmCalculator::cmd4_Click()
{
    shiftIn(4);
}
void frmCalculator::cmd5_Click()
{
    shiftIn(5);
}
void frmCalculator::cmd6_Click()
{
    shiftIn(6);
}
void frmCalculator::cmd7_Click()
{
    shiftIn(7);
}
void frmCalculator::cmd8_Click()
{
    shiftIn(8);
}
void frmCalculator::cmd9_Click()
{
    shiftIn(9);
}

void frmCalculator::cmdAdd_Click()
{
    // The sum is checked before it is stored, so an overflow leaves the total, its caption and
    // the entry exactly as the user last saw them.
    dblTotal = checkedSum(entryValue(), dblTotal);
    writeTotalCaption();
    forms.setEntryText(integerToText(0));
}

void frmCalculator::cmdCC_Click()
{
    forms.setEntryText(integerToText(0));
}

void frmCalculator::cmdCE_Click()
{
    forms.setEntryText(integerToText(0));
    dblTotal = 0;
    writeTotalCaption();
}

void frmCalculator::cmdOff_Click()
{
    forms.unload();
}

} // namespace addcalc
