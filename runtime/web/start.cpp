// SPDX-License-Identifier: MIT
// start() on the page, and what the page's script calls: a key's click and a report's closing.
#include "form_host.h"
#include "project.h"
#include "window.h"

#include <emscripten/bind.h>

#include <string>

// page_events.js
extern "C" void addcalcTakeKeys();

namespace addcalc::runtime {

namespace {

// The page's only window and its host; they live as long as the page does.
WebWindow *window = nullptr;
FormHost *host = nullptr;

void click(const std::string &control)
{
    window->click(control);
}

// The page's script says when the user has closed a report's dialog, which returned at once.
void reportClosed()
{
    host->reportClosed();
}

} // namespace

// Builds the window and raises its Load; the browser's own event loop does the rest, so this
// returns while the page goes on.
int start(const Project &project, int, char **)
{
    static HostedWindow<WebWindow> page(project, project.startupForm);
    window = &page.toolkitWindow;
    host = &page.host;
    host->load();
    addcalcTakeKeys();
    return 0;
}

} // namespace addcalc::runtime

// What page_events.js calls.
EMSCRIPTEN_BINDINGS(addcalc)
{
    emscripten::function("click", &addcalc::runtime::click);
    emscripten::function("reportClosed", &addcalc::runtime::reportClosed);
}
