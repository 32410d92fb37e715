// SPDX-License-Identifier: MIT
#include "user_words.h"

#include <emscripten/val.h>

#include <algorithm>

namespace addcalc::runtime {

namespace {

bool speaks(std::string_view language)
{
    // Any row of the table in this language counts, whatever text it translates.
    return std::any_of(translations.begin(), translations.end(),
                       [&](const Translation &t) { return t.language == language; });
}

} // namespace

UserWords::UserWords()
{
    const emscripten::val languages = emscripten::val::global("navigator")["languages"];
    const int count = languages["length"].as<int>();
    for (int i = 0; i < count; ++i) {
        // "de-CH" is spoken as "de": the translations are by language, not by country.
        const std::string tag = languages[i].as<std::string>();
        // With no '-', find gives npos and substr keeps the whole tag, so "en" stays "en".
        const std::string language = tag.substr(0, tag.find('-'));
        // English is taken where it comes in the list, so a user who lists it before a translated
        // language reads English.
        if (language == "en" || speaks(language)) {
            chosen = language;
            return;
        }
    }
}

std::string UserWords::words(std::string_view english) const
{
    // A text with no row in the chosen language comes back as written.
    for (const Translation &t : translations)
        if (t.language == chosen && t.english == english)
            return t.words;
    return std::string(english);
}

} // namespace addcalc::runtime
