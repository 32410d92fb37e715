// SPDX-License-Identifier: MIT
#pragma once

#include <string_view>
#include <utility>
#include <vector>

namespace addcalc::runtime {

// The program's own words in one language, in UTF-8: its name as Qt Linguist gives it ("de",
// "pt_BR") and each English text with its translation.
struct Language
{
    const char *name;
    std::vector<std::pair<std::string_view, std::string_view>> words;
};

// Every language of translations/, generated from its Qt Linguist sources when the program is
// built (translations/words_table.py).
extern const std::vector<Language> languages;

// The words in the language of the user's interface where the program has them, else as they are.
std::string_view translated(std::string_view english);

} // namespace addcalc::runtime
