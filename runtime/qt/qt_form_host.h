// SPDX-License-Identifier: MIT
#pragma once

#include "form_host.h"
#include "project.h"
#include "qt_runtime.h"

namespace addcalc::runtime {

// The start-up window on Qt Widgets, with every button's Click wired to the procedure the project
// binds to it. A report is a QMessageBox; after an unknown error the event loop ends with status 1.
class QtFormHost final : private FormHost::Toolkit
{
public:
    explicit QtFormHost(const Project &project);

    void load() { host.load(); }
    bool failed() const { return host.failed(); }
    QtRuntime &runtime() { return forms; }

private:
    void showReport(const char *words, const char *explanation) override;
    void end() override;

    const FormDesign &design;
    QtRuntime forms;
    FormHost host;
};

} // namespace addcalc::runtime
