// SPDX-License-Identifier: MIT
#pragma once

#include "forms_runtime.h"
#include "frmCalculator.h"
#include "project.h"

#include <memory>
#include <string_view>

namespace addcalc::form {

using Procedure = void (frmCalculator::*)();

// The procedure that a click on the key with this caption runs, by the design and the event
// table; null for a caption that no key has. Tests, fuzz targets and benchmarks press keys
// through it, so the table is the only place that pairs a key with its procedure.
Procedure keyProcedure(std::string_view caption);

// The calculator's window object: frmCalculator, answering the events its table binds.
std::unique_ptr<runtime::FormObject> createCalculatorForm(runtime::FormsRuntime &forms);

} // namespace addcalc::form
