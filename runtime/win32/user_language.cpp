// SPDX-License-Identifier: MIT
// The user's language as Windows names it.
#include "toolkit_text.h"
#include "translation.h"

#include <windows.h>

namespace addcalc::runtime {

// The language of the user's interface, as Windows names it ("pt-BR").
std::vector<std::string> preferredLanguages()
{
    wchar_t locale[LOCALE_NAME_MAX_LENGTH] = {};
    if (LCIDToLocaleName(MAKELCID(GetUserDefaultUILanguage(), SORT_DEFAULT), locale,
                         LOCALE_NAME_MAX_LENGTH, 0)
        == 0)
        return {};
    return {utf8Text(locale)};
}

} // namespace addcalc::runtime
