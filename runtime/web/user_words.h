// SPDX-License-Identifier: MIT
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace addcalc::runtime {

// One finished translation from the Linguist sources; the table is generated at build time.
struct Translation
{
    const char *language; // ISO 639-1, as in the .ts file's name
    const char *english;
    const char *words;
};

extern const std::span<const Translation> translations;

// The words in the first of the browser's languages (navigator.languages) that the program
// speaks; English, as the words are written, where it speaks none of them.
class UserWords
{
public:
    UserWords();

    std::string words(std::string_view english) const;
    const std::string &language() const { return chosen; }

private:
    std::string chosen = "en";
};

} // namespace addcalc::runtime
