// SPDX-License-Identifier: MIT
#pragma once

#include "form_host.h"
#include "project.h"
#include "win32_runtime.h"

namespace addcalc::runtime {

// The start-up window on the Win32 API, with every button's Click passed to the procedure the
// project binds to it. A report is a message box; after an unknown error the window is unloaded,
// which ends the message loop, and start() returns status 1.
class Win32FormHost final : private FormHost::Toolkit
{
public:
    explicit Win32FormHost(const Project &project);

    void load() { host.load(); }
    bool failed() const { return host.failed(); }

private:
    void showReport(const char *words, const char *explanation) override;
    void end() override;

    const FormDesign &design;
    Win32Runtime forms;
    FormHost host;
};

} // namespace addcalc::runtime
