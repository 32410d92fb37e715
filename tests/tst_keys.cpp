// SPDX-License-Identifier: MIT
// The key cases on the headless runtime, and the kind of error each failing key raises.
#include "errors.h"
#include "events.h"
#include "headless_runtime.h"
#include "key_cases.h"

#include <QTest>

#include <optional>
#include <stdexcept>
#include <variant>

using addcalc::frmCalculator;
using addcalc::form::keyProcedure;
using addcalc::runtime::ArithmeticError;
using addcalc::runtime::ConversionError;
using addcalc::runtime::HeadlessRuntime;

namespace {

// The error a key raises, by its reason or fault.
using ErrorKind = std::variant<ConversionError::Reason, ArithmeticError::Fault>;

// Replays the steps against the form. A typed step only sets the entry text, and any other step
// runs the procedure of the key with that caption. An error from a procedure reaches the caller
// and stops the remaining steps. An unknown caption throws `std::invalid_argument`, which
// `keyCases` does not catch, so a misspelled case fails the test instead of passing silently.
void play(frmCalculator &form, HeadlessRuntime &window, const QList<KeyStep> &steps)
{
    for (const KeyStep &step : steps) {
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

// Lets `ErrorKind` be a QTest column and be read back with `QFETCH`.
Q_DECLARE_METATYPE(ErrorKind)

class TestKeys : public QObject
{
    Q_OBJECT

private slots:
    void loadShowsZeroAndTotal();
    void keyCases_data();
    void keyCases();
    void failingKeyRaisesItsKind_data();
    void failingKeyRaisesItsKind();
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

void TestKeys::keyCases_data()
{
    addKeyCaseRows();
}

// A key that fails leaves the running total as it was too, which no window shows.
void TestKeys::keyCases()
{
    FETCH_KEY_CASE("keys");

    HeadlessRuntime window;
    window.separator = keyCase.separator.toStdString();
    frmCalculator form(window);
    form.Form_Load();
    // All steps but the last are replayed first so the total can be recorded before the last step,
    // which is the one that may fail.
    QList<KeyStep> before = keyCase.steps;
    const KeyStep last = before.takeLast();
    play(form, window, before);
    const double total = form.dblTotal;

    QString error;
    try {
        play(form, window, {last});
    } catch (const addcalc::runtime::RuntimeError &raised) {
        error = raised.what();
    }
    QCOMPARE(error, keyCase.error);
    QCOMPARE(QString::fromStdString(window.entry), keyCase.entry);
    QCOMPARE(QString::fromStdString(window.caption), keyCase.total);
    // The total is checked only on failure, because a key that succeeds may change it.
    if (!error.isEmpty())
        QCOMPARE(form.dblTotal, total);
}

// Whether a text is out of range or a sum is, the user reads "Overflow"; the errors differ.
void TestKeys::failingKeyRaisesItsKind_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("key");
    QTest::addColumn<ErrorKind>("kind");

    // clang-format off
    QTest::newRow("letters")                       << "abc"     << "0" << ErrorKind(ConversionError::Reason::TypeMismatch);
    QTest::newRow("a text out of range")           << "1e400"   << "5" << ErrorKind(ConversionError::Reason::Overflow);
    // 1.7e308 is itself a valid double, so this overflow comes from arithmetic rather than
    // conversion and raises an `ArithmeticError`.
    QTest::newRow("a digit past the largest double") << "1.7e308" << "9" << ErrorKind(ArithmeticError::Fault::Overflow);
    // clang-format on
}

void TestKeys::failingKeyRaisesItsKind()
{
    QFETCH(QString, typed);
    QFETCH(QString, key);
    QFETCH(ErrorKind, kind);

    HeadlessRuntime window;
    frmCalculator form(window);
    form.Form_Load();
    // This stays empty if the key raises neither kind of error.
    std::optional<ErrorKind> raised;
    try {
        play(form, window, QList<KeyStep>{{typed, true}, {key, false}});
    } catch (const ConversionError &error) {
        raised = error.reason;
    } catch (const ArithmeticError &error) {
        raised = error.fault;
    }
    QVERIFY2(raised, "the key did not fail");
    QVERIFY2(*raised == kind, "the key failed with another error");
}

void TestKeys::offUnloadsTheWindow()
{
    HeadlessRuntime window;
    frmCalculator form(window);
    form.Form_Load();
    // An entry that is not a number must not stop "Off". If `play` threw here, the test would
    // fail.
    window.entry = "not a number";
    play(form, window, {KeyStep{"Off"}});
    QVERIFY(window.unloaded);
}

QTEST_APPLESS_MAIN(TestKeys)
#include "tst_keys.moc"
