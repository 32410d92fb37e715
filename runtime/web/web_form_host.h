// SPDX-License-Identifier: MIT
#pragma once

#include "form_host.h"
#include "project.h"
#include "user_words.h"
#include "web_runtime.h"

#include <string_view>

namespace addcalc::runtime {

// The start-up window on the page, with every key's click, as the page's script hands it on,
// passed to the procedure the project binds to it. A report is a modal <dialog>, which returns at
// once; the script says when the user has closed it. After an unknown error the window makes way
// for a note that the calculator has ended.
class WebFormHost final : private FormHost::Toolkit
{
public:
    explicit WebFormHost(const Project &project);

    void load() { host.load(); }
    void click(std::string_view control) { host.dispatch(control, Event::Click); }
    void reportClosed() { host.reportClosed(); }

private:
    void showReport(const char *words, const char *explanation) override;
    void end() override;

    UserWords words;
    WebRuntime forms;
    FormHost host;
};

} // namespace addcalc::runtime
