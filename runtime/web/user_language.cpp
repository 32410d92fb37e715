// SPDX-License-Identifier: MIT
// The user's languages as the browser lists them.
#include "translation.h"

#include <emscripten/val.h>

namespace addcalc::runtime {

// The browser's languages, as its settings list them ("de-CH", "en").
std::vector<std::string> preferredLanguages()
{
    return emscripten::vecFromJSArray<std::string>(
        emscripten::val::global("navigator")["languages"]);
}

} // namespace addcalc::runtime
