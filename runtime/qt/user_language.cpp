// SPDX-License-Identifier: MIT
#include "user_language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>

namespace addcalc::runtime {

namespace {

constexpr const char *context = "addcalc";

} // namespace

UserLanguage::UserLanguage()
{
    // A language with no translation, English included, leaves the words as they are written.
    const QLocale locale = QLocale::system();
    (void)own.load(locale, "addition-calculator", "_", ":/i18n");
    (void)toolkit.load(locale, "qtbase", "_", QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}

void UserLanguage::install()
{
    QCoreApplication::installTranslator(&toolkit);
    QCoreApplication::installTranslator(&own);
}

QString translated(const char *english)
{
    return QCoreApplication::translate(context, english);
}

} // namespace addcalc::runtime
