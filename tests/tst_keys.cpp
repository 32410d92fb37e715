// SPDX-License-Identifier: MIT
#include "errors.h"
#include "events.h"
#include "headless_runtime.h"

#include <QTest>

#include <optional>
#include <stdexcept>
#include <variant>

using addcalc::frmCalculator;
using addcalc::runtime::ArithmeticError;
using addcalc::runtime::ConversionError;
using addcalc::runtime::HeadlessRuntime;
using addcalc::window::keyProcedure;

namespace {

// What the user does: press the key with a caption, or type a text into the entry.
struct Step
{
    Step() = default;
    Step(const char *caption) : text(caption) { }

    QString text;
    bool typed = false;
};

Step typed(const char *text)
{
    Step step(text);
    step.typed = true;
    return step;
}

using Steps = QList<Step>;

// The error a key raises, by its reason or fault.
using ErrorKind = std::variant<ConversionError::Reason, ArithmeticError::Fault>;

const ErrorKind typeMismatch = ConversionError::Reason::TypeMismatch;
const ErrorKind entryOutOfRange = ConversionError::Reason::Overflow;
const ErrorKind overflow = ArithmeticError::Fault::Overflow;

void play(frmCalculator &form, HeadlessRuntime &window, const Steps &steps)
{
    for (const Step &step : steps) {
        if (step.typed) {
            window.entry = step.text.toStdString();
            continue;
        }
        const auto procedure = keyProcedure(step.text.toStdString());
        if (!procedure)
            throw std::invalid_argument("no key is captioned " + step.text.toStdString());
        (form.*procedure)();
    }
}

} // namespace

Q_DECLARE_METATYPE(Step)
Q_DECLARE_METATYPE(Steps)
Q_DECLARE_METATYPE(ErrorKind)

class TestKeys : public QObject
{
    Q_OBJECT

private slots:
    void loadShowsZeroAndTotal();
    void sequences_data();
    void sequences();
    void failingKeyWritesNothing_data();
    void failingKeyWritesNothing();
    void offUnloadsTheWindow();
};

void TestKeys::loadShowsZeroAndTotal()
{
    HeadlessRuntime window;
    frmCalculator form(window);
    QVERIFY(!window.shown);
    form.Form_Load();
    QVERIFY(window.shown);
    QCOMPARE(window.entry, "0");
    QCOMPARE(window.caption, "Total: 0");
    QCOMPARE(form.dblTotal, 0.0);
}

void TestKeys::sequences_data()
{
    QTest::addColumn<QString>("separator");
    QTest::addColumn<Steps>("steps");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("caption");

    // clang-format off
    QTest::newRow("digits build a number")                     << "." << Steps{"1", "2", "3"}                               << "123"                  << "Total: 0";
    QTest::newRow("plus adds and resets the entry")            << "." << Steps{"1", "2", "3", "+"}                          << "0"                    << "Total: 123";
    QTest::newRow("a second addition")                         << "." << Steps{"1", "2", "3", "+", "4", "5", "+"}           << "0"                    << "Total: 168";
    QTest::newRow("0 on 0 writes nothing")                     << "." << Steps{"0", "0"}                                    << "0"                    << "Total: 0";
    QTest::newRow("0 on 5")                                    << "." << Steps{"5", "0"}                                    << "50"                   << "Total: 0";
    QTest::newRow("0 leaves typed 0.0")                        << "." << Steps{typed("0.0"), "0"}                           << "0.0"                  << "Total: 0";
    QTest::newRow("0 leaves typed 00")                         << "." << Steps{typed("00"), "0"}                            << "00"                   << "Total: 0";
    QTest::newRow("0 leaves typed -0")                         << "." << Steps{typed("-0"), "0"}                            << "-0"                   << "Total: 0";
    QTest::newRow("1 on typed 0.0")                            << "." << Steps{typed("0.0"), "1"}                           << "1"                    << "Total: 0";
    QTest::newRow("typed 2.5 then 4")                          << "." << Steps{typed("2.5"), "4"}                           << "29"                   << "Total: 0";
    QTest::newRow("typed -3 then 4")                           << "." << Steps{typed("-3"), "4"}                            << "-26"                  << "Total: 0";
    QTest::newRow("typed 007 then 1")                          << "." << Steps{typed("007"), "1"}                           << "71"                   << "Total: 0";
    QTest::newRow("typed 1e3 then 5")                          << "." << Steps{typed("1e3"), "5"}                           << "10005"                << "Total: 0";
    QTest::newRow("typed with blanks, added")                  << "." << Steps{typed(" 42 "), "+"}                          << "0"                    << "Total: 42";
    QTest::newRow("typed 1.5 added")                           << "." << Steps{typed("1.5"), "+"}                           << "0"                    << "Total: 1.5";
    QTest::newRow("0.1 and 0.2 make 0.3")                      << "." << Steps{typed("0.1"), "+", typed("0.2"), "+"}        << "0"                    << "Total: 0.3";
    QTest::newRow("negative total")                            << "." << Steps{typed("-7.25"), "+"}                         << "0"                    << "Total: -7.25";
    QTest::newRow("fifteen nines then 9")                      << "." << Steps{typed("999999999999999"), "9"}               << "1E+16"                << "Total: 0";
    QTest::newRow("sixteenth digit rounds")                    << "." << Steps{typed("123456789012345"), "6"}               << "1.23456789012346E+15" << "Total: 0";
    QTest::newRow("seventeenth digit reads the rounded entry") << "." << Steps{typed("123456789012345"), "6", "7"}          << "1.23456789012346E+16" << "Total: 0";
    QTest::newRow("CC clears the entry alone")                 << "." << Steps{"5", "+", "7", "CC"}                         << "0"                    << "Total: 5";
    QTest::newRow("CE clears entry and total")                 << "." << Steps{"5", "+", "7", "CE"}                         << "0"                    << "Total: 0";
    QTest::newRow("CE then adding starts afresh")              << "." << Steps{"5", "+", "CE", "2", "+"}                    << "0"                    << "Total: 2";
    QTest::newRow("CC on letters")                             << "." << Steps{typed("abc"), "CC"}                          << "0"                    << "Total: 0";
    QTest::newRow("CE on an empty entry")                      << "." << Steps{typed(""), "CE"}                             << "0"                    << "Total: 0";
    QTest::newRow("comma: 0,1 and 0,2 make 0,3")               << "," << Steps{typed("0,1"), "+", typed("0,2"), "+"}        << "0"                    << "Total: 0,3";
    QTest::newRow("comma: typed 2,5 then 4")                   << "," << Steps{typed("2,5"), "4"}                           << "29"                   << "Total: 0";
    // clang-format on
}

void TestKeys::sequences()
{
    QFETCH(QString, separator);
    QFETCH(Steps, steps);
    QFETCH(QString, entry);
    QFETCH(QString, caption);

    HeadlessRuntime window;
    window.separator = separator.toStdString();
    frmCalculator form(window);
    form.Form_Load();
    play(form, window, steps);
    QCOMPARE(QString::fromStdString(window.entry), entry);
    QCOMPARE(QString::fromStdString(window.caption), caption);
}

void TestKeys::failingKeyWritesNothing_data()
{
    QTest::addColumn<QString>("separator");
    QTest::addColumn<Steps>("before");
    QTest::addColumn<Step>("key");
    QTest::addColumn<ErrorKind>("kind");
    QTest::addColumn<QString>("words");

    // clang-format off
    QTest::newRow("empty entry, digit")                   << "." << Steps{typed("")}                                << Step("1") << typeMismatch    << "Type mismatch";
    QTest::newRow("empty entry, plus")                    << "." << Steps{"7", "+", typed("")}                      << Step("+") << typeMismatch    << "Type mismatch";
    QTest::newRow("letters, 0")                           << "." << Steps{typed("abc")}                             << Step("0") << typeMismatch    << "Type mismatch";
    QTest::newRow("trailing letters, plus")               << "." << Steps{typed("12abc")}                           << Step("+") << typeMismatch    << "Type mismatch";
    QTest::newRow("full stop under a comma separator")    << "," << Steps{typed("2.5")}                             << Step("4") << typeMismatch    << "Type mismatch";
    QTest::newRow("out of range, digit")                  << "." << Steps{typed("1e400")}                           << Step("5") << entryOutOfRange << "Overflow";
    QTest::newRow("out of range, plus")                   << "." << Steps{typed("-1e400")}                          << Step("+") << entryOutOfRange << "Overflow";
    QTest::newRow("digit past the largest double")        << "." << Steps{typed("1.7e308")}                         << Step("9") << overflow        << "Overflow";
    QTest::newRow("0 past the largest double")            << "." << Steps{typed("-1e308")}                          << Step("0") << overflow        << "Overflow";
    QTest::newRow("sum past the largest double")          << "." << Steps{typed("1.7e308"), "+", typed("1.7e308")}  << Step("+") << overflow        << "Overflow";
    QTest::newRow("negative sum past the largest double") << "." << Steps{typed("-1.7e308"), "+", typed("-1e308")} << Step("+") << overflow        << "Overflow";
    // clang-format on
}

void TestKeys::failingKeyWritesNothing()
{
    QFETCH(QString, separator);
    QFETCH(Steps, before);
    QFETCH(Step, key);
    QFETCH(ErrorKind, kind);
    QFETCH(QString, words);

    HeadlessRuntime window;
    window.separator = separator.toStdString();
    frmCalculator form(window);
    form.Form_Load();
    play(form, window, before);
    const std::string entry = window.entry;
    const std::string caption = window.caption;
    const double total = form.dblTotal;

    std::optional<ErrorKind> raised;
    QString raisedWords;
    try {
        play(form, window, {key});
    } catch (const ConversionError &error) {
        raised = error.reason;
        raisedWords = error.what();
    } catch (const ArithmeticError &error) {
        raised = error.fault;
        raisedWords = error.what();
    }
    QVERIFY2(raised, "the key did not fail");
    QVERIFY2(*raised == kind, "the key failed with another error");
    QCOMPARE(raisedWords, words);
    QCOMPARE(window.entry, entry);
    QCOMPARE(window.caption, caption);
    QCOMPARE(form.dblTotal, total);
}

void TestKeys::offUnloadsTheWindow()
{
    HeadlessRuntime window;
    frmCalculator form(window);
    form.Form_Load();
    window.entry = "not a number";
    play(form, window, {"Off"});
    QVERIFY(window.unloaded);
}

QTEST_APPLESS_MAIN(TestKeys)
#include "tst_keys.moc"
