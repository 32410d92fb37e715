// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QTranslator>

namespace addcalc::runtime {

// The program's own words and Qt's, in the language the user's locale names (LANGUAGE, LC_ALL,
// LC_MESSAGES, LANG). Loaded once, and installed in each application the program makes: the one
// that answers the command line and the one that opens the window.
class UserLanguage
{
public:
    UserLanguage();

    void install();

private:
    QTranslator own;
    QTranslator toolkit;
};

// The program's own words in the language installed, English where there is no translation.
QString translated(const char *english);

} // namespace addcalc::runtime
