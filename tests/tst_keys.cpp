// SPDX-License-Identifier: MIT
#include "errors.h"
#include "events.h"
#include "headless_runtime.h"

#include <QTest>

#include <stdexcept>

using addcalc::frmCalculator;
using addcalc::runtime::ArithmeticError;
using addcalc::runtime::ConversionError;
using addcalc::runtime::HeadlessRuntime;
using addcalc::runtime::RuntimeError;
using addcalc::window::keyProcedure;

namespace {

// A step is a key's caption, or a text the user types into the entry when it starts with '\''.
void play(frmCalculator &form, HeadlessRuntime &window, const QStringList &steps)
{
    for (const QString &step : steps) {
        if (step.startsWith('\'')) {
            window.entry = step.mid(1).toStdString();
            continue;
        }
        const auto procedure = keyProcedure(step.toStdString());
        if (!procedure)
            throw std::invalid_argument("no key is captioned " + step.toStdString());
        (form.*procedure)();
    }
}

} // namespace

class TestKeys : public QObject
{
    Q_OBJECT

private slots:
    void loadShowsZeroAndTotal();
    void sequences_data();
    void sequences();
    void decimalSeparatorOfTheUser();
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
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("caption");

    QTest::newRow("digits build a number") << QStringList{"1", "2", "3"} << "123"
                                           << "Total: 0";
    QTest::newRow("plus adds and resets the entry") << QStringList{"1", "2", "3", "+"} << "0"
                                                    << "Total: 123";
    QTest::newRow("a second addition") << QStringList{"1", "2", "3", "+", "4", "5", "+"} << "0"
                                       << "Total: 168";
    QTest::newRow("0 on 0 writes nothing") << QStringList{"0", "0"} << "0"
                                           << "Total: 0";
    QTest::newRow("0 on 5") << QStringList{"5", "0"} << "50"
                            << "Total: 0";
    QTest::newRow("0 leaves typed 0.0") << QStringList{"'0.0", "0"} << "0.0"
                                        << "Total: 0";
    QTest::newRow("0 leaves typed 00") << QStringList{"'00", "0"} << "00"
                                       << "Total: 0";
    QTest::newRow("0 leaves typed -0") << QStringList{"'-0", "0"} << "-0"
                                       << "Total: 0";
    QTest::newRow("1 on typed 0.0") << QStringList{"'0.0", "1"} << "1"
                                    << "Total: 0";
    QTest::newRow("typed 2.5 then 4") << QStringList{"'2.5", "4"} << "29"
                                      << "Total: 0";
    QTest::newRow("typed -3 then 4") << QStringList{"'-3", "4"} << "-26"
                                     << "Total: 0";
    QTest::newRow("typed 007 then 1") << QStringList{"'007", "1"} << "71"
                                      << "Total: 0";
    QTest::newRow("typed 1e3 then 5") << QStringList{"'1e3", "5"} << "10005"
                                      << "Total: 0";
    QTest::newRow("typed with blanks, added") << QStringList{"' 42 ", "+"} << "0"
                                              << "Total: 42";
    QTest::newRow("typed 1.5 added") << QStringList{"'1.5", "+"} << "0"
                                     << "Total: 1.5";
    QTest::newRow("0.1 and 0.2 make 0.3") << QStringList{"'0.1", "+", "'0.2", "+"} << "0"
                                          << "Total: 0.3";
    QTest::newRow("negative total") << QStringList{"'-7.25", "+"} << "0"
                                    << "Total: -7.25";
    QTest::newRow("fifteen nines then 9") << QStringList{"'999999999999999", "9"} << "1E+16"
                                          << "Total: 0";
    QTest::newRow("sixteenth digit rounds")
        << QStringList{"'123456789012345", "6"} << "1.23456789012346E+15"
        << "Total: 0";
    QTest::newRow("seventeenth digit reads the rounded entry")
        << QStringList{"'123456789012345", "6", "7"} << "1.23456789012346E+16"
        << "Total: 0";
    QTest::newRow("CC clears the entry alone") << QStringList{"5", "+", "7", "CC"} << "0"
                                               << "Total: 5";
    QTest::newRow("CE clears entry and total") << QStringList{"5", "+", "7", "CE"} << "0"
                                               << "Total: 0";
    QTest::newRow("CE then adding starts afresh") << QStringList{"5", "+", "CE", "2", "+"} << "0"
                                                  << "Total: 2";
    QTest::newRow("CC on letters") << QStringList{"'abc", "CC"} << "0"
                                   << "Total: 0";
    QTest::newRow("CE on an empty entry") << QStringList{"'", "CE"} << "0"
                                          << "Total: 0";
}

void TestKeys::sequences()
{
    QFETCH(QStringList, steps);
    QFETCH(QString, entry);
    QFETCH(QString, caption);

    HeadlessRuntime window;
    frmCalculator form(window);
    form.Form_Load();
    play(form, window, steps);
    QCOMPARE(QString::fromStdString(window.entry), entry);
    QCOMPARE(QString::fromStdString(window.caption), caption);
}

void TestKeys::decimalSeparatorOfTheUser()
{
    HeadlessRuntime window;
    window.separator = ",";
    frmCalculator form(window);
    form.Form_Load();
    play(form, window, {"'0,1", "+", "'0,2", "+", "'2,5", "4"});
    QCOMPARE(window.caption, "Total: 0,3");
    QCOMPARE(window.entry, "29");
    QVERIFY_THROWS_EXCEPTION(ConversionError, play(form, window, {"'2.5", "4"}));
}

void TestKeys::failingKeyWritesNothing_data()
{
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QString>("key");
    QTest::addColumn<bool>("arithmetic");
    QTest::addColumn<QString>("words");

    QTest::newRow("empty entry, digit") << QStringList{"'"} << "1" << false << "Type mismatch";
    QTest::newRow("empty entry, plus")
        << QStringList{"7", "+", "'"} << "+" << false << "Type mismatch";
    QTest::newRow("letters, 0") << QStringList{"'abc"} << "0" << false << "Type mismatch";
    QTest::newRow("trailing letters, plus")
        << QStringList{"'12abc"} << "+" << false << "Type mismatch";
    QTest::newRow("out of range, digit") << QStringList{"'1e400"} << "5" << false << "Overflow";
    QTest::newRow("out of range, plus") << QStringList{"'-1e400"} << "+" << false << "Overflow";
    QTest::newRow("digit past the largest double")
        << QStringList{"'1.7e308"} << "9" << true << "Overflow";
    QTest::newRow("0 past the largest double")
        << QStringList{"'-1e308"} << "0" << true << "Overflow";
    QTest::newRow("sum past the largest double")
        << QStringList{"'1.7e308", "+", "'1.7e308"} << "+" << true << "Overflow";
    QTest::newRow("negative sum past the largest double")
        << QStringList{"'-1.7e308", "+", "'-1e308"} << "+" << true << "Overflow";
}

void TestKeys::failingKeyWritesNothing()
{
    QFETCH(QStringList, before);
    QFETCH(QString, key);
    QFETCH(bool, arithmetic);
    QFETCH(QString, words);

    HeadlessRuntime window;
    frmCalculator form(window);
    form.Form_Load();
    play(form, window, before);
    const std::string entry = window.entry;
    const std::string caption = window.caption;
    const double total = form.dblTotal;

    try {
        play(form, window, {key});
        QFAIL("the key did not fail");
    } catch (const RuntimeError &error) {
        const bool isArithmetic = dynamic_cast<const ArithmeticError *>(&error) != nullptr;
        const bool isConversion = dynamic_cast<const ConversionError *>(&error) != nullptr;
        QCOMPARE(isArithmetic, arithmetic);
        QCOMPARE(isConversion, !arithmetic);
        QCOMPARE(QString(error.what()), words);
    }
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
