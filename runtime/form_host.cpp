// SPDX-License-Identifier: MIT
// How every window runs its events: the one place that catches and reports what a procedure raises.
#include "form_host.h"

#include "errors.h"
#include "translatable.h"

#include <exception>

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
    try {
        form->raise(source, event);
    } catch (const RuntimeError &error) {
        // The key wrote nothing before it failed, so the user carries on where they were.
        report(error.what(), error.explanation());
    } catch (const std::exception &error) {
        reportAndEnd(error.what());
    } catch (...) {
        reportAndEnd(translatable("addcalc", "Unexpected error"));
    }
}

void FormHost::report(const char *words, const char *explanation)
{
    reportOpen = true;
    toolkit.showReport(words, explanation);
}

// Anything but an error the calculator raises leaves the program in a state nobody planned for.
void FormHost::reportAndEnd(const char *words)
{
    report(words, "");
    unknownErrorSeen = true;
    // A report that ran a modal loop is closed already, and reportClosed() saw no error yet.
    if (!reportOpen)
        toolkit.end();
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
