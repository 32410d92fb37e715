// SPDX-License-Identifier: MIT
// Qt's own translator, and the user's languages as the locale names them.
#include "user_language.h"

#include "translation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>

namespace addcalc::runtime {

UserLanguage::UserLanguage()
{
    // A language Qt has no translation for, English included, leaves its words as they are.
    (void)toolkit.load(QLocale::system(), "qtbase", "_",
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}

void UserLanguage::install()
{
    QCoreApplication::installTranslator(&toolkit);
}

// The languages the user's locale names, as Qt reads them.
std::vector<std::string> preferredLanguages()
{
    std::vector<std::string> tags;
    for (const QString &tag : QLocale::system().uiLanguages())
        tags.push_back(tag.toStdString());
    return tags;
}

} // namespace addcalc::runtime
