// SPDX-License-Identifier: MIT
#pragma once

#include "forms_runtime.h"

namespace addcalc::runtime {

// Holds what the window would show, as plain members a test can set and read. It catches
// nothing: whatever a procedure raises reaches the caller.
class HeadlessRuntime : public FormsRuntime
{
public:
    std::string entry;
    std::string caption;
    bool shown = false;
    bool unloaded = false;
    std::string separator = ".";

    std::string entryText() const override { return entry; }
    void setEntryText(std::string_view text) override { entry = text; }
    void setTotalCaption(std::string_view text) override { caption = text; }
    void show() override { shown = true; }
    void unload() override { unloaded = true; }
    std::string decimalSeparator() const override { return separator; }
};

} // namespace addcalc::runtime
