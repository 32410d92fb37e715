// SPDX-License-Identifier: MIT
#pragma once

#include "forms_runtime.h"
#include "project.h"

#include <memory>

namespace addcalc::window {

// The calculator's window object: frmCalculator, answering the events its table binds.
std::unique_ptr<runtime::FormObject> createCalculatorForm(runtime::FormsRuntime &forms);

} // namespace addcalc::window
