// SPDX-License-Identifier: MIT
#include "web_form_host.h"

#include "raise_and_report.h"

namespace addcalc::runtime {

WebFormHost::WebFormHost(const Project &project) :
    forms(project.startupForm, words), form(project.createForm(forms))
{
}

WebFormHost::~WebFormHost() = default;

void WebFormHost::load()
{
    dispatch("Form", Event::Load);
}

void WebFormHost::click(std::string_view control)
{
    dispatch(control, Event::Click);
}

void WebFormHost::dispatch(std::string_view source, Event event)
{
    // The modal dialog shuts out the mouse and the keyboard, but not a click that comes another
    // way, from a screen reader or a script. Such a click is dropped, not run later: the report
    // speaks of the state it found, and the user answers it first.
    if (reportOpen)
        return;
    unknownErrorSeen
        = raiseAndReport(*form, source, event, [this](const char *words, const char *explanation) {
              reportOpen = true;
              forms.showReport(words, explanation);
          });
}

void WebFormHost::reportClosed()
{
    reportOpen = false;
    // Something the calculator does not know left it in a state nobody planned for: it ends.
    if (unknownErrorSeen)
        forms.unload();
}

} // namespace addcalc::runtime
