// SPDX-License-Identifier: MIT
#pragma once

#include "project.h"
#include "user_words.h"
#include "web_runtime.h"

#include <memory>
#include <string_view>

namespace addcalc::runtime {

// The start-up window and its window object on the page. Every event passes through dispatch(),
// which runs it through raiseAndReport(), the one place that catches what a procedure raises, and
// shows the report in a modal dialog. That dialog returns at once and closes later, which the
// toolkit-free FormHost, built around a report that returns once answered, does not yet take; so
// this host keeps the rule that no key runs while a report is open itself.
class WebFormHost
{
public:
    explicit WebFormHost(const Project &project);
    ~WebFormHost();

    void load();
    void click(std::string_view control);
    void reportClosed();

private:
    void dispatch(std::string_view source, Event event);

    UserWords words;
    WebRuntime forms;
    std::unique_ptr<FormObject> form;
    bool reportOpen = false;
    bool unknownErrorSeen = false;
};

} // namespace addcalc::runtime
