// SPDX-License-Identifier: MIT
#pragma once

#include "project.h"

namespace addcalc::window {

const runtime::Project &calculatorProject();

} // namespace addcalc::window
