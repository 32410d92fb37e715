// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

#include <string_view>

namespace addcalc::runtime {

inline QString qtText(std::string_view text)
{
    // With the size given, the view needs no terminating null, and embedded zeros are kept.
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace addcalc::runtime
