// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>

namespace addcalc::runtime {

// The calls a procedure may make on its window, and nothing more. Texts are UTF-8.
class FormsRuntime
{
public:
    virtual ~FormsRuntime() = default;

    virtual std::string entryText() const = 0;
    virtual void setEntryText(std::string_view text) = 0;
    virtual void setTotalCaption(std::string_view text) = 0;
    virtual void show() = 0;
    virtual void unload() = 0;

    // The decimal separator of the user's regional settings; numbers are read and written with it.
    virtual std::string decimalSeparator() const = 0;
};

} // namespace addcalc::runtime
