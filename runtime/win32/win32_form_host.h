// SPDX-License-Identifier: MIT
#pragma once

#include "project.h"
#include "win32_runtime.h"

#include <memory>
#include <string_view>

namespace addcalc::runtime {

// The start-up window and its window object, with every button's Click passed to the procedure
// the project binds to it. Every event passes through dispatch(), which runs it through
// raiseAndReport(), the one place that catches what a procedure raises, and shows the report.
class FormHost
{
public:
    explicit FormHost(const Project &project);
    ~FormHost();

    void load();

    // True once something the calculator does not know escaped a procedure; the window is then
    // gone and the program on its way out with a non-zero status.
    bool failed() const { return unknownErrorSeen; }

private:
    void dispatch(std::string_view source, Event event);
    void report(const char *words, const char *explanation);

    const FormDesign &design;
    Win32Runtime forms;
    std::unique_ptr<FormObject> form;
    bool dispatching = false;
    bool unknownErrorSeen = false;
};

} // namespace addcalc::runtime
