// SPDX-License-Identifier: MIT
#pragma once

#include "form_design.h"

namespace addcalc::form {

const runtime::FormDesign &calculatorDesign();

} // namespace addcalc::form
