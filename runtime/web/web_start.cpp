// SPDX-License-Identifier: MIT
#include "project.h"
#include "web_form_host.h"

#include <emscripten/bind.h>

#include <string>

// page_events.js
extern "C" void addcalcTakeKeys();

namespace addcalc::runtime {

namespace {

// The page's only window; it lives as long as the page does.
WebFormHost *host = nullptr;

void click(const std::string &control)
{
    host->click(control);
}

void reportClosed()
{
    host->reportClosed();
}

} // namespace

// Builds the window and raises its Load; the browser's own event loop does the rest, so this
// returns while the page goes on.
int start(const Project &project, int, char **)
{
    static WebFormHost pageHost(project);
    host = &pageHost;
    pageHost.load();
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
