// SPDX-License-Identifier: MIT
// The Qt window in each language: its messages, its menus, and the design kept.
#include "design.h"
#include "errors.h"
#include "toolkit_text.h"
#include "total_menu.h"
#include "translation.h"
#include "user_language.h"
#include "verify_step.h"
#include "widget_fixture.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QScreen>
#include <QStyle>
#include <QTest>

#include <memory>

using addcalc::runtime::ArithmeticError;
using addcalc::runtime::ControlDesign;
using addcalc::runtime::qtText;
using addcalc::runtime::translated;
using addcalc::runtime::UserLanguage;
using addcalc::window::calculatorDesign;

namespace {

// What the user of each language reads; ctest runs this test once per language, with LC_ALL set.
struct LanguageWords
{
    QString typeMismatch;
    QString notANumber;
    QString overflow;
    QString tooLarge;
    QString invalidOperation; // no key reaches it, but the arithmetic check may raise it
    QString okButton; // Qt's own words, as are the menu's
    QString selectAll;
    QString entryName;
    QString copy; // Qt's own, as a selectable label's menu has it
};

// clang-format off
const QHash<QString, LanguageWords> expected{
    {"ar",    {"عدم تطابق النوع",         "القيمة المُدخلة ليست عددًا، لذا لم يتغير المجموع.",
               "تجاوز السعة",             "العدد كبير جدًا، لذا لم يتغير المجموع.",
               "عملية غير صالحة",
               "حسنًا",   "حدّد الكلّ",        "حقل الإدخال", "انسخ"}},
    {"de",    {"Typen unverträglich",     "Die Eingabe ist keine Zahl, die Summe bleibt daher unverändert.",
               "Überlauf",                "Die Zahl ist zu groß, die Summe bleibt daher unverändert.",
               "Ungültige Operation",
               "OK",      "Alles auswählen",   "Eingabe", "Kopieren"}},
    {"es",    {"Tipos incompatibles",     "La entrada no es un número, así que el total no cambia.",
               "Desbordamiento",          "El número es demasiado grande, así que el total no cambia.",
               "Operación no válida",
               "Aceptar", "Seleccionar todo",  "Entrada", "Copiar"}},
    {"fr",    {"Incompatibilité de type", "La saisie n’est pas un nombre, le total n’a donc pas changé.",
               "Dépassement de capacité", "Le nombre est trop grand, le total n’a donc pas changé.",
               "Opération non valide",
               "OK",      "Tout sélectionner", "Saisie", "Copier"}},
    {"it",    {"Tipo non corrispondente", "Il valore inserito non è un numero, quindi il totale non cambia.",
               "Overflow",                "Il numero è troppo grande, quindi il totale non cambia.",
               "Operazione non valida",
               "OK",      "Seleziona tutto",   "Immissione", "Copia"}},
    {"ja",    {"型が一致しません",         "入力が数値ではないため、合計は変わっていません。",
               "オーバーフロー",           "数値が大きすぎるため、合計は変わっていません。",
               "無効な操作",
               "OK",      "すべてを選択",      "入力欄", "コピー(C)"}},
    {"nl",    {"Types komen niet overeen", "De invoer is geen getal, dus het totaal blijft ongewijzigd.",
               "Overloop",                "Het getal is te groot, dus het totaal blijft ongewijzigd.",
               "Ongeldige bewerking",
               "OK",      "Alles selecteren",  "Invoer", "Kopiëren"}},
    {"pl",    {"Niezgodność typów",       "Wpisana wartość nie jest liczbą, więc suma się nie zmieniła.",
               "Przepełnienie",           "Liczba jest za duża, więc suma się nie zmieniła.",
               "Nieprawidłowa operacja",
               "OK",      "Zaznacz wszystko",  "Pole wprowadzania", "Skopiuj"}},
    {"pt_BR", {"Tipos incompatíveis",     "A entrada não é um número, então o total não mudou.",
               "Estouro",                 "O número é grande demais, então o total não mudou.",
               "Operação inválida",
               "OK",      "Selecionar tudo",   "Entrada", "Copiar"}},
    {"ru",    {"Несоответствие типов",    "Введённое значение не является числом, поэтому сумма не изменилась.",
               "Переполнение",            "Число слишком велико, поэтому сумма не изменилась.",
               "Недопустимая операция",
               "OK",      "Выделить всё",      "Поле ввода", "Копировать"}},
    {"zh_CN", {"类型不匹配",               "输入的不是数字，合计没有改变。",
               "溢出",                     "数字太大，合计没有改变。",
               "无效操作",
               "确定",    "全选",              "输入框", "复制(C)"}},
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
    void invalidOperationSpeaksTheLanguage();
    void entryMenuSpeaksTheLanguage();
    void totalMenuSpeaksTheLanguage();
    void designedWordsStayAsTheyAre();
    void windowKeepsItsDesign();

private:
    LanguageWords words;
    WidgetFixture fixture;
};

void TestUserLanguage::init()
{
    const QString locale = QLocale::system().name();
    const QString language = expected.contains(locale) ? locale : locale.section('_', 0, 0);
    QVERIFY2(expected.contains(language), qPrintable("no words to expect for " + locale));
    words = expected.value(language);
    VERIFY_STEP(fixture.start());
}

void TestUserLanguage::cleanup()
{
    VERIFY_STEP(fixture.end());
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

    const FormHostAccess ui = fixture.ui();
    ui.entry()->setText(typed);
    MessageBoxAnswer answer;
    QRect box;
    answer.whileOpen = [&] { box = QApplication::activeModalWidget()->frameGeometry(); };
    ui.click({"cmdAdd"});

    QCOMPARE(answer.seen, 1);
    QCOMPARE(answer.text, overflow ? words.overflow : words.typeMismatch);
    QCOMPARE(answer.informativeText, overflow ? words.tooLarge : words.notANumber);
    QCOMPARE(answer.button, words.okButton);
    QCOMPARE(answer.title, "Addition Calculator");
    // A long sentence wraps rather than widening the box past the screen.
    const QRect screen = ui.window().screen()->availableGeometry();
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
    const FormHostAccess ui = fixture.ui();
    const std::unique_ptr<QMenu> menu(ui.entry()->createStandardContextMenu());
    QStringList captions;
    for (const QAction *action : menu->actions())
        captions << action->text().remove('&').section('\t', 0, 0);
    QVERIFY2(captions.contains(words.selectAll), qPrintable(captions.join(", ")));
    QCOMPARE(ui.entry()->accessibleName(), words.entryName);
}

void TestUserLanguage::totalMenuSpeaksTheLanguage()
{
    QStringList captions;
    useTotalMenu(fixture.ui().total(), [&](QMenu *menu) {
        QVERIFY2(menu, "the total has no menu");
        for (const QAction *action : menu->actions())
            captions << action->text().remove('&');
    });
    QCOMPARE(captions, QStringList{words.copy});
}

void TestUserLanguage::designedWordsStayAsTheyAre()
{
    const FormHostAccess ui = fixture.ui();
    QCOMPARE(ui.window().windowTitle(), "Addition Calculator");
    QCOMPARE(ui.total()->text(), "Total: 0");
    for (const char *caption : {"Off", "CC", "CE", "+", "7"}) {
        const QList<QPushButton *> keys = ui.window().findChildren<QPushButton *>();
        QVERIFY2(std::ranges::any_of(keys, [&](auto *key) { return key->text() == caption; }),
                 caption);
    }
}

// Qt's translation turns the layout round for a right-to-left language; the window is a design of
// fixed places, and keeps them, with the entry and the total at the right where it aligns them.
void TestUserLanguage::windowKeepsItsDesign()
{
    const FormHostAccess ui = fixture.ui();
    QCOMPARE(ui.window().layoutDirection(), QLocale::system().textDirection());
    for (const ControlDesign &control : calculatorDesign().controls) {
        const auto *widget = ui.window().findChild<QWidget *>(QString::fromUtf8(control.name));
        QVERIFY2(widget, control.name.data());
        QCOMPARE(widget->geometry(), ui.designedPlace(control));
    }
    for (const auto alignment :
         {QStyle::visualAlignment(ui.window().layoutDirection(), ui.entry()->alignment()),
          QStyle::visualAlignment(ui.window().layoutDirection(), ui.total()->alignment())})
        QVERIFY(alignment & Qt::AlignRight);
}

int main(int argc, char **argv)
{
    // ctest names one language of translations/ ("ar", "pt_BR"); the user is where it is most
    // spoken, in the region Qt takes for it (ar_EG), as LC_ALL gives it to the program.
    if (const QByteArray language = qgetenv("USER_LANGUAGE"); !language.isEmpty())
        qputenv("LC_ALL", QLocale(QString::fromLatin1(language)).name().toLatin1() + ".UTF-8");
    useOffscreenPlatformUnlessSet();
    QApplication application(argc, argv);
    UserLanguage language;
    language.install();
    TestUserLanguage test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_user_language.moc"
