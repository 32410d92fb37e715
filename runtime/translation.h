// SPDX-License-Identifier: MIT
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace addcalc::runtime {

// The program's words in one language, in UTF-8: its name as Qt Linguist gives it ("de",
// "pt_BR") and each English text with its translation.
struct Language
{
    std::string_view name;
    std::span<const std::pair<std::string_view, std::string_view>> words;
};

// Every language of translations/ besides English, generated from its Qt Linguist sources when
// the program is built (translations/words_table.py).
extern const std::span<const Language> languages;

// The user's languages, the most wanted first, as the system or the browser names them ("de-CH",
// "pt_BR"); each toolkit's user_language.cpp reads them where that toolkit's users set them.
std::vector<std::string> preferredLanguages();

// The first of the preferred languages that the program speaks: the one named ("pt_BR", a '-'
// read as '_'), else its language alone ("de" for "de_CH", but no "pt_BR" for "pt_PT"). English
// ("en") is spoken as the words are written, so a user who prefers it to another language reads
// it; it is also what a user reads who prefers none that the program speaks.
const Language &firstSpoken(const std::vector<std::string> &preferred);

// The language the program speaks to its user, picked once from preferredLanguages().
const Language &spokenLanguage();

// The words in the user's language where the program has them, else as they are written.
std::string_view translated(std::string_view english);

} // namespace addcalc::runtime
