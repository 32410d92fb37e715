// SPDX-License-Identifier: MIT
// The Qt window in each language: its messages, its menus, and the design kept.
#include "design.h"
#include "errors.h"
#include "linguist_source.h"
#include "toolkit_text.h"
#include "total_menu.h"
#include "translation.h"
#include "user_language.h"
#include "verify_step.h"
#include "widget_fixture.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QMenu>
#include <QScreen>
#include <QStyle>
#include <QTest>

#include <memory>

using addcalc::form::calculatorDesign;
using addcalc::runtime::ArithmeticError;
using addcalc::runtime::ControlDesign;
using addcalc::runtime::qtText;
using addcalc::runtime::translated;
using addcalc::runtime::UserLanguage;

namespace {

// Qt's own words, as Qt's translations give them; no source of this program holds them.
struct QtWords
{
    QString okButton;
    QString selectAll;
    QString copy; // as a selectable label's menu has it
};

// What the user of each language reads: the program's own words, from its Linguist source, and
// Qt's.
struct LanguageWords
{
    QString typeMismatch;
    QString notANumber;
    QString overflow;
    QString tooLarge;
    QString invalidOperation; // no key reaches it, but the arithmetic check may raise it
    QString entryName;
    QtWords qt;
};

// clang-format off
const QHash<QString, QtWords> qtWords{
    {"ar",    {"حسنًا",   "حدّد الكلّ",        "انسخ"}},
    {"de",    {"OK",      "Alles auswählen",   "Kopieren"}},
    {"es",    {"Aceptar", "Seleccionar todo",  "Copiar"}},
    {"fr",    {"OK",      "Tout sélectionner", "Copier"}},
    {"it",    {"OK",      "Seleziona tutto",   "Copia"}},
    {"ja",    {"OK",      "すべてを選択",      "コピー(C)"}},
    {"nl",    {"OK",      "Alles selecteren",  "Kopiëren"}},
    {"pl",    {"OK",      "Zaznacz wszystko",  "Skopiuj"}},
    {"pt_BR", {"OK",      "Selecionar tudo",   "Copiar"}},
    {"ru",    {"OK",      "Выделить всё",      "Копировать"}},
    {"zh_CN", {"确定",    "全选",              "复制(C)"}},
};
// clang-format on

// The words of a language, or what is missing for it.
QString wordsOf(const QString &language, LanguageWords *words)
{
    if (!qtWords.contains(language))
        return "no words of Qt's to expect for " + language;
    const QString source = linguistSource(language);
    QStringList missing;
    const auto fromSource = [&](const char *english) {
        const QString text = translation(source, english);
        if (text.isEmpty())
            missing << english;
        return text;
    };
    *words = {fromSource("Type mismatch"),
              fromSource("The entry is not a number, so the total is unchanged."),
              fromSource("Overflow"),
              fromSource("The number is too large, so the total is unchanged."),
              fromSource("Invalid operation"),
              fromSource("Entry"),
              qtWords.value(language)};
    if (!missing.isEmpty())
        return source + " has no translation of \"" + missing.join("\", \"") + '"';
    return {};
}

} // namespace

class TestUserLanguage : public WidgetTest
{
    Q_OBJECT

private slots:
    void initTestCase();
    void errorMessageSpeaksTheLanguage_data();
    void errorMessageSpeaksTheLanguage();
    void invalidOperationSpeaksTheLanguage();
    void entryMenuSpeaksTheLanguage();
    void totalMenuSpeaksTheLanguage();
    void designedWordsStayAsTheyAre();
    void windowKeepsItsDesign();

private:
    LanguageWords words;
};

void TestUserLanguage::initTestCase()
{
    // The language as the locale names it, or the language alone where translations/ has no
    // source for the region.
    const QString locale = QLocale::system().name();
    const QString language
        = QFile::exists(linguistSource(locale)) ? locale : locale.section('_', 0, 0);
    VERIFY_STEP(wordsOf(language, &words));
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

    ui().entry()->setText(typed);
    MessageBoxAnswer answer;
    QRect box;
    answer.whileOpen = [&] { box = QApplication::activeModalWidget()->frameGeometry(); };
    ui().click({"cmdAdd"});

    QCOMPARE(answer.seen, 1);
    QCOMPARE(answer.text, overflow ? words.overflow : words.typeMismatch);
    QCOMPARE(answer.informativeText, overflow ? words.tooLarge : words.notANumber);
    QCOMPARE(answer.button, words.qt.okButton);
    QCOMPARE(answer.title, "Addition Calculator");
    // A long sentence wraps rather than widening the box past the screen.
    const QRect screen = ui().window().screen()->availableGeometry();
    QVERIFY2(screen.contains(box),
             qPrintable(QString("the box spans %1 px of the screen's %2")
                            .arg(box.width())
                            .arg(screen.width())));
}

void TestUserLanguage::invalidOperationSpeaksTheLanguage()
{
    const ArithmeticError error(ArithmeticError::Fault::InvalidOperation);
    QCOMPARE(qtText(translated(error.what())), words.invalidOperation);
}

void TestUserLanguage::entryMenuSpeaksTheLanguage()
{
    const std::unique_ptr<QMenu> menu(ui().entry()->createStandardContextMenu());
    QStringList captions;
    for (const QAction *action : menu->actions())
        captions << action->text().remove('&').section('\t', 0, 0);
    QVERIFY2(captions.contains(words.qt.selectAll), qPrintable(captions.join(", ")));
    QCOMPARE(ui().entry()->accessibleName(), words.entryName);
}

void TestUserLanguage::totalMenuSpeaksTheLanguage()
{
    QStringList captions;
    useTotalMenu(ui().total(), [&](QMenu *menu) {
        QVERIFY2(menu, "the total has no menu");
        for (const QAction *action : menu->actions())
            captions << action->text().remove('&');
    });
    QCOMPARE(captions, QStringList{words.qt.copy});
}

void TestUserLanguage::designedWordsStayAsTheyAre()
{
    QCOMPARE(ui().window().windowTitle(), "Addition Calculator");
    QCOMPARE(ui().total()->text(), "Total: 0");
    for (const char *caption : {"Off", "CC", "CE", "+", "7"}) {
        const QList<QPushButton *> keys = ui().window().findChildren<QPushButton *>();
        QVERIFY2(std::ranges::any_of(keys, [&](auto *key) { return key->text() == caption; }),
                 caption);
    }
}

// Qt's translation turns the layout round for a right-to-left language; the window is a design of
// fixed places, and keeps them, with the entry and the total at the right where it aligns them.
void TestUserLanguage::windowKeepsItsDesign()
{
    QCOMPARE(ui().window().layoutDirection(), QLocale::system().textDirection());
    for (const ControlDesign &control : calculatorDesign().controls) {
        const auto *widget = ui().window().findChild<QWidget *>(QString::fromUtf8(control.name));
        QVERIFY2(widget, control.name.data());
        QCOMPARE(widget->geometry(), ui().designedPlace(control));
    }
    for (const auto alignment :
         {QStyle::visualAlignment(ui().window().layoutDirection(), ui().entry()->alignment()),
          QStyle::visualAlignment(ui().window().layoutDirection(), ui().total()->alignment())})
        QVERIFY(alignment & Qt::AlignRight);
}

int main(int argc, char **argv)
{
    // ctest names one language of translations/ ("ar", "pt_BR"); the user is where it is most
    // spoken, in the region Qt takes for it (ar_EG), as LC_ALL gives it to the program.
    if (const QByteArray language = qgetenv("USER_LANGUAGE"); !language.isEmpty())
        qputenv("LC_ALL", QLocale(QString::fromLatin1(language)).name().toLatin1() + ".UTF-8");
    TestUserLanguage::initMain();
    QApplication application(argc, argv);
    UserLanguage language;
    language.install();
    TestUserLanguage test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_user_language.moc"
