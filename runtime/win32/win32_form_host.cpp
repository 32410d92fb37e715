// SPDX-License-Identifier: MIT
#include "win32_form_host.h"

#include "user_language.h"
#include "win32_text.h"

#include <string>

namespace addcalc::runtime {

// Members are built in their declared order, so forms exists before host, which takes it and this;
// every click forms reports goes to host as a Click.
Win32FormHost::Win32FormHost(const Project &project) :
    design(project.startupForm),
    forms(project, [this](std::string_view control) { host.dispatch(control, Event::Click); }),
    host(project, forms, *this)
{
}

void Win32FormHost::showReport(const char *words, const char *explanation)
{
    std::string text(translated(words));
    // An empty explanation leaves the message alone; otherwise a blank line parts the two.
    if (*explanation)
        text.append("\n\n").append(translated(explanation));
    // The message box waits until it is closed, so the host learns at once that the report is
    // done.
    MessageBoxW(forms.window(), wideText(text).c_str(), wideText(design.caption).c_str(),
                MB_OK | MB_ICONWARNING);
    host.reportClosed();
}

void Win32FormHost::end()
{
    forms.unload();
}

} // namespace addcalc::runtime
