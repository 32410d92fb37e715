// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QTranslator>

namespace addcalc::runtime {

// The program's own words and Qt's, in the language the user's locale names (LANGUAGE, LC_ALL,
// LC_MESSAGES, LANG). It can be read before the application exists, so the command line answers
// in that language too; once installed, Qt's menus and dialogs follow it as well.
class UserLanguage
{
public:
    UserLanguage();

    QString words(const char *english) const;
    void install();

private:
    QTranslator own;
    QTranslator toolkit;
};

// The program's own words in the language installed, English where there is no translation.
QString translated(const char *english);

} // namespace addcalc::runtime
