// SPDX-License-Identifier: MIT
#pragma once

#include "forms_runtime.h"
#include "project.h"

#include <memory>
#include <string_view>
#include <utility>

namespace addcalc::runtime {

// The window object on its window, and how its events run, the same on every toolkit: each event
// goes through dispatch(), the one place that catches what a procedure raises and reports it: the
// error's name and, for an error the calculator raises, a sentence that explains it. While a
// report is open no other procedure runs; after an error the calculator does not know, the
// program ends. A toolkit's window adds only what differs between toolkits: how it shows a report
// and how it ends.
class FormHost
{
public:
    class Toolkit
    {
    public:
        // A modal message on the window with the error's name and the sentence that explains it
        // (empty for an error the calculator does not know). Once the user dismisses it, the
        // toolkit calls reportClosed(): before this returns where the message runs a modal loop,
        // or later where it returns at once and closes by itself, as a page's dialog does.
        virtual void showReport(const char *words, const char *explanation) = 0;
        // Ends the program with a non-zero status, once the current event has run its course.
        virtual void end() = 0;

    protected:
        ~Toolkit() = default;

        // The host built on this toolkit, which runs its window's events.
        FormHost &host() const { return *boundHost; }

    private:
        friend class FormHost;
        FormHost *boundHost = nullptr;
    };

    FormHost(const Project &project, FormsRuntime &forms, Toolkit &toolkit);
    ~FormHost();

    void load() { dispatch("Form", Event::Load); }
    void dispatch(std::string_view source, Event event);
    void reportClosed();

    // True once something the calculator does not know escaped a procedure; the program is then
    // on its way out.
    bool failed() const { return unknownErrorSeen; }

private:
    void report(const char *words, const char *explanation);
    void reportAndEnd(const char *words);

    Toolkit &toolkit;
    std::unique_ptr<FormObject> form;
    bool reportOpen = false;
    bool unknownErrorSeen = false;
};

// A toolkit's window with the host that runs its events. The host holds the window as its forms
// runtime and as its toolkit, so the window is built before the host and goes after it.
template <class Window> struct HostedWindow
{
    template <class... WindowArguments>
    explicit HostedWindow(const Project &project, WindowArguments &&...arguments) :
        toolkitWindow(std::forward<WindowArguments>(arguments)...),
        host(project, toolkitWindow, toolkitWindow)
    {
    }

    Window toolkitWindow;
    FormHost host;
};

} // namespace addcalc::runtime
