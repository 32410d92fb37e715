// SPDX-License-Identifier: MIT
#pragma once

#include <QTranslator>

namespace addcalc::runtime {

// Qt's own words, in its dialogs' buttons and its command-line parser, in the language the user's
// locale names (LANGUAGE, LC_ALL, LC_MESSAGES, LANG). Loaded once, and installed in each
// application the program makes: the one that answers the command line and the one that opens the
// window. The program's own words come from translated() (translation.h).
class UserLanguage
{
public:
    UserLanguage();

    void install();

private:
    QTranslator toolkit;
};

} // namespace addcalc::runtime
