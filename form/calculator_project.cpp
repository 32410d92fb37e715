// SPDX-License-Identifier: MIT
// The project a program starts: the calculator's application id, version, icon, design and form.
#include "calculator_project.h"

#include "design.h"
#include "events.h"
#include "version.h"
#include "window_icon.h"

namespace addcalc::form {

const runtime::Project &calculatorProject()
{
    static const runtime::Project project{
        .applicationId = applicationId,
        .commandName = commandName,
        .version = applicationVersion,
        .icon = {windowIconSize, windowIconPixels},
        .startupForm = calculatorDesign(),
        .createForm = createCalculatorForm,
    };
    return project;
}

} // namespace addcalc::form
