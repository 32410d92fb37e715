// SPDX-License-Identifier: MIT
#include "form_host.h"

#include "raise_and_report.h"

namespace addcalc::runtime {

FormHost::FormHost(const Project &project, FormsRuntime &forms, Toolkit &toolkit) :
    toolkit(toolkit), form(project.createForm(forms))
{
    toolkit.boundHost = this;
}

FormHost::~FormHost() = default;

void FormHost::dispatch(std::string_view source, Event event)
{
    // The report's modal message shuts out the mouse and the keyboard, but not a click that comes
    // another way: from a screen reader's press action, from code, or sent to a key straight away
    // as accessibility tools do. Such a click is dropped, not run later: the report speaks of the
    // state it found, and the user answers it first.
    if (reportOpen)
        return;
    const bool unknown
        = raiseAndReport(*form, source, event, [this](const char *words, const char *explanation) {
              reportOpen = true;
              toolkit.showReport(words, explanation);
          });
    if (unknown) {
        unknownErrorSeen = true;
        if (!reportOpen)
            toolkit.end();
    }
}

void FormHost::reportClosed()
{
    if (!reportOpen)
        return;
    reportOpen = false;
    // The report of an error the calculator does not know is the last thing the user sees.
    if (unknownErrorSeen)
        toolkit.end();
}

} // namespace addcalc::runtime
