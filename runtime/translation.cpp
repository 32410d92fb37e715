// SPDX-License-Identifier: MIT
// The rule that picks the user's language, and the program's words in it.
#include "translation.h"

// Iterator algorithms rather than std::ranges ones, which the web's libc++ does not have.
#include <algorithm>

namespace addcalc::runtime {

namespace {

// English needs no words of its own: the program's are written in it.
constexpr Language asWritten{"en", {}};

const Language *named(std::string_view name)
{
    const auto found
        = std::find_if(languages.begin(), languages.end(),
                       [&](const Language &language) { return language.name == name; });
    if (found != languages.end())
        return &*found;
    return name == asWritten.name ? &asWritten : nullptr;
}

} // namespace

const Language &firstSpoken(const std::vector<std::string> &preferred)
{
    for (std::string tag : preferred) {
        std::replace(tag.begin(), tag.end(), '-', '_');
        if (const Language *exact = named(tag))
            return *exact;
        if (const Language *language = named(tag.substr(0, tag.find('_'))))
            return *language;
    }
    return asWritten;
}

const Language &spokenLanguage()
{
    static const Language &language = firstSpoken(preferredLanguages());
    return language;
}

std::string_view translated(std::string_view english)
{
    const auto &words = spokenLanguage().words;
    const auto found = std::find_if(words.begin(), words.end(),
                                    [&](const auto &pair) { return pair.first == english; });
    return found == words.end() ? english : found->second;
}

} // namespace addcalc::runtime
