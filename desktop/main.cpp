// SPDX-License-Identifier: MIT
#include "calculator_project.h"

int main(int argc, char **argv)
{
    return addcalc::runtime::start(addcalc::window::calculatorProject(), argc, argv);
}
