// SPDX-License-Identifier: MIT
#include "user_language.h"

#include "toolkit_text.h"

#include <windows.h>

#include <algorithm>
#include <string>

namespace addcalc::runtime {

namespace {

const Language *named(std::string_view name)
{
    const auto found = std::ranges::find(languages, name, &Language::name);
    return found == languages.end() ? nullptr : &*found;
}

// As Qt picks a translation: the language and region ("pt_BR"), else the language alone ("pt").
const Language *userLanguage()
{
    wchar_t locale[LOCALE_NAME_MAX_LENGTH] = {};
    if (LCIDToLocaleName(MAKELCID(GetUserDefaultUILanguage(), SORT_DEFAULT), locale,
                         LOCALE_NAME_MAX_LENGTH, 0)
        == 0)
        return nullptr;
    std::string name = utf8Text(locale);
    std::ranges::replace(name, '-', '_');
    if (const Language *exact = named(name))
        return exact;
    return named(name.substr(0, name.find('_')));
}

} // namespace

std::string_view translated(std::string_view english)
{
    static const Language *const language = userLanguage();
    if (!language)
        return english;
    const auto found = std::ranges::find(language->words, english,
                                         &std::pair<std::string_view, std::string_view>::first);
    return found == language->words.end() ? english : found->second;
}

} // namespace addcalc::runtime
