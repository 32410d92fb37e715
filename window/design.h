// SPDX-License-Identifier: MIT
#pragma once

#include "form_design.h"

namespace addcalc::window {

const runtime::FormDesign &calculatorDesign();

} // namespace addcalc::window
