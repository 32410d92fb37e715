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
// shows the report in a modal dialog.
class FormHost
{
public:
    explicit FormHost(const Project &project);
    ~FormHost();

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
