// SPDX-License-Identifier: MIT
#include "calculator_project.h"
#include "form_host_access.h"
#include "message_box_answer.h"
#include "user_language.h"
#include "widget_fixture.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QTest>

#include <memory>

using addcalc::runtime::FormHost;
using addcalc::runtime::UserLanguage;
using addcalc::window::calculatorProject;

namespace {

// What the user of each language reads; ctest runs this test once per language, with LC_ALL set.
struct LanguageWords
{
    QString typeMismatch;
    QString overflow;
    QString okButton;
    QString selectAll; // in the entry's right-click menu, Qt's own words
    QString entryName;
};

// clang-format off
const QHash<QString, LanguageWords> expected{
    {"de", {"Typen unverträglich",     "Überlauf",                "OK",      "Alles auswählen",   "Eingabe"}},
    {"fr", {"Incompatibilité de type", "Dépassement de capacité", "OK",      "Tout sélectionner", "Saisie"}},
    {"es", {"Tipos incompatibles",     "Desbordamiento",          "Aceptar", "Seleccionar todo",  "Entrada"}},
};
// clang-format on

} // namespace

class TestUserLanguage : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void errorMessageSpeaksTheLanguage_data();
    void errorMessageSpeaksTheLanguage();
    void entryMenuSpeaksTheLanguage();
    void designedWordsStayAsTheyAre();

private:
    LanguageWords words;
    std::unique_ptr<UnexpectedMessageBoxes> unexpectedBoxes;
    std::unique_ptr<FormHost> host;
};

void TestUserLanguage::init()
{
    const QString language = QLocale::system().name().section('_', 0, 0);
    QVERIFY2(expected.contains(language), qPrintable("no words to expect for " + language));
    words = expected.value(language);
    unexpectedBoxes = std::make_unique<UnexpectedMessageBoxes>();
    host = std::make_unique<FormHost>(calculatorProject());
    host->load();
}

void TestUserLanguage::cleanup()
{
    host.reset();
    QVERIFY2(unexpectedBoxes->words.isEmpty(), qPrintable(unexpectedBoxes->failure()));
}

void TestUserLanguage::errorMessageSpeaksTheLanguage_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("overflow");

    QTest::newRow("letters") << "abc" << false;
    QTest::newRow("out of range") << "1e400" << true;
}

void TestUserLanguage::errorMessageSpeaksTheLanguage()
{
    QFETCH(QString, typed);
    QFETCH(bool, overflow);

    FormHostAccess ui{*host};
    ui.entry()->setText(typed);
    MessageBoxAnswer answer;
    ui.click({"cmdAdd"});

    QCOMPARE(answer.seen, 1);
    QCOMPARE(answer.text, overflow ? words.overflow : words.typeMismatch);
    QCOMPARE(answer.button, words.okButton);
    QCOMPARE(answer.title, "Addition Calculator");
}

void TestUserLanguage::entryMenuSpeaksTheLanguage()
{
    FormHostAccess ui{*host};
    const std::unique_ptr<QMenu> menu(ui.entry()->createStandardContextMenu());
    QStringList captions;
    for (const QAction *action : menu->actions())
        captions << action->text().remove('&').section('\t', 0, 0);
    QVERIFY2(captions.contains(words.selectAll), qPrintable(captions.join(", ")));
    QCOMPARE(ui.entry()->accessibleName(), words.entryName);
}

void TestUserLanguage::designedWordsStayAsTheyAre()
{
    FormHostAccess ui{*host};
    QCOMPARE(ui.window().windowTitle(), "Addition Calculator");
    QCOMPARE(ui.total()->text(), "Total: 0");
    for (const char *caption : {"Off", "CC", "CE", "+", "7"}) {
        const QList<QPushButton *> keys = ui.window().findChildren<QPushButton *>();
        QVERIFY2(std::ranges::any_of(keys, [&](auto *key) { return key->text() == caption; }),
                 caption);
    }
}

int main(int argc, char **argv)
{
    useOffscreenPlatformUnlessSet();
    QApplication application(argc, argv);
    UserLanguage language;
    language.install();
    TestUserLanguage test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_user_language.moc"
