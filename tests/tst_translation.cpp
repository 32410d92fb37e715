// SPDX-License-Identifier: MIT
// The rule that picks the user's language, over the languages of translations/.
#include "toolkit_text.h"
#include "translation.h"

#include <QTest>

#include <string>
#include <vector>

using addcalc::runtime::firstSpoken;
using addcalc::runtime::qtText;

// The one rule by which every window picks the user's language, over the languages of
// translations/ (Brazilian Portuguese, German and simplified Chinese among them).
class TestTranslation : public QObject
{
    Q_OBJECT

private slots:
    void firstLanguageSpoken_data();
    void firstLanguageSpoken();
};

void TestTranslation::firstLanguageSpoken_data()
{
    QTest::addColumn<QStringList>("preferred");
    QTest::addColumn<QString>("spoken");

    // clang-format off
    QTest::newRow("language and region")        << QStringList{"pt-BR"}             << "pt_BR";
    QTest::newRow("as a locale names it")       << QStringList{"zh_CN"}             << "zh_CN";
    QTest::newRow("the language alone")         << QStringList{"de-CH"}             << "de";
    QTest::newRow("a script named")             << QStringList{"de-Latn-DE"}        << "de";
    QTest::newRow("not another region's")       << QStringList{"pt-PT"}             << "en";
    QTest::newRow("the next language spoken")   << QStringList{"pt-PT", "fi", "de"} << "de";
    QTest::newRow("English before another")     << QStringList{"en-GB", "de"}       << "en";
    QTest::newRow("the C locale")               << QStringList{"C"}                 << "en";
    QTest::newRow("none at all")                << QStringList{}                    << "en";
    // clang-format on
}

void TestTranslation::firstLanguageSpoken()
{
    QFETCH(QStringList, preferred);
    QFETCH(QString, spoken);

    std::vector<std::string> tags;
    for (const QString &tag : preferred)
        tags.push_back(tag.toStdString());
    QCOMPARE(qtText(firstSpoken(tags).name), spoken);
}

QTEST_APPLESS_MAIN(TestTranslation)
#include "tst_translation.moc"
