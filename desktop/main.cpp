// SPDX-License-Identifier: MIT
// The program on every platform: the calculator's project handed to the platform's window.
#include "calculator_project.h"

int main(int argc, char **argv)
{
    return addcalc::runtime::start(addcalc::form::calculatorProject(), argc, argv);
}
