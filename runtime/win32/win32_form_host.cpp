// SPDX-License-Identifier: MIT
#include "win32_form_host.h"

#include "raise_and_report.h"
#include "user_language.h"
#include "win32_text.h"

#include <string>

namespace addcalc::runtime {

FormHost::FormHost(const Project &project) :
    design(project.startupForm),
    forms(project, [this](std::string_view control) { dispatch(control, Event::Click); }),
    form(project.createForm(forms))
{
}

FormHost::~FormHost() = default;

void FormHost::load()
{
    dispatch("Form", Event::Load);
}

void FormHost::dispatch(std::string_view source, Event event)
{
    // The message about an error disables the window, but a click sent to a key straight away, as
    // accessibility tools do, still arrives; no procedure runs until the message is dismissed.
    if (dispatching)
        return;
    dispatching = true;
    if (raiseAndReport(*form, source, event, [this](const char *words, const char *explanation) {
            report(words, explanation);
        }))
        unknownErrorSeen = true;
    dispatching = false;
    if (unknownErrorSeen)
        forms.unload();
}

void FormHost::report(const char *words, const char *explanation)
{
    std::string text(translated(words));
    if (*explanation)
        text.append("\n\n").append(translated(explanation));
    MessageBoxW(forms.window(), wideText(text).c_str(), wideText(design.caption).c_str(),
                MB_OK | MB_ICONWARNING);
}

} // namespace addcalc::runtime
