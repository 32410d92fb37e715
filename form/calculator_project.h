// SPDX-License-Identifier: MIT
#pragma once

#include "project.h"

namespace addcalc::form {

const runtime::Project &calculatorProject();

} // namespace addcalc::form
