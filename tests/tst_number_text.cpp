// SPDX-License-Identifier: MIT
// Number text read and written: what reads as a number, what does not, and fifteen digits.
#include "errors.h"
#include "number_text.h"

#include <QTest>

#include <cfloat>
#include <cmath>
#include <limits>
#include <string>

using addcalc::integerToText;
using addcalc::numberToText;
using addcalc::textToNumber;
using addcalc::runtime::ConversionError;

// Registers the enum with Qt's metatype system so that QTest::addColumn and QFETCH can carry a
// ConversionError::Reason in a data row.
Q_DECLARE_METATYPE(ConversionError::Reason)

class TestNumberText : public QObject
{
    Q_OBJECT

private slots:
    // QtTest pairs each _data slot with the slot of the same name without the suffix, and runs
    // that slot once for each row the _data slot adds.
    void readsNumbers_data();
    void readsNumbers();
    void rejectsWhatIsNotANumber_data();
    void rejectsWhatIsNotANumber();
    void writesNumbers_data();
    void writesNumbers();
    void writtenTextReadsBack_data();
    void writtenTextReadsBack();
    void writesTheResetText();
};

// Each row gives the text, the decimal separator as a whole string, and the double the reader is
// expected to return.
void TestNumberText::readsNumbers_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("separator");
    QTest::addColumn<double>("expected");

    // clang-format off
    QTest::newRow("whole")                       << "42"                      << "."      << 42.0;
    QTest::newRow("negative")                    << "-3"                      << "."      << -3.0;
    QTest::newRow("plus sign")                   << "+7"                      << "."      << 7.0;
    QTest::newRow("fraction")                    << "2.5"                     << "."      << 2.5;
    QTest::newRow("leading zeros")               << "007"                     << "."      << 7.0;
    QTest::newRow("zero with fraction")          << "0.0"                     << "."      << 0.0;
    QTest::newRow("separator first")             << ".5"                      << "."      << 0.5;
    QTest::newRow("separator last")              << "5."                      << "."      << 5.0;
    QTest::newRow("exponent")                    << "1e3"                     << "."      << 1000.0;
    QTest::newRow("capital exponent, negative")  << "25E-1"                   << "."      << 2.5;
    QTest::newRow("exponent with plus")          << "1e+2"                    << "."      << 100.0;
    QTest::newRow("blanks around")               << " 42 "                    << "."      << 42.0;
    QTest::newRow("tabs around")                 << "\t42\t"                  << "."      << 42.0;
    QTest::newRow("comma separator")             << "2,5"                     << ","      << 2.5;
    // toStdString encodes to UTF-8, so this separator reaches the reader as two bytes, and the row
    // expects it to be matched as one separator.
    QTest::newRow("multi-byte separator")        << "2\u066b5"                << "\u066b" << 2.5;
    QTest::newRow("nearest double of 0.1")       << "0.1"                     << "."      << 0.1;
    QTest::newRow("hard to round 1e23")          << "1e23"                    << "."      << 1e23;
    // 2^53 + 1 has no exact double. It lies halfway between 2^53 and 2^53 + 2, and rounding half
    // to even picks 2^53, whose last mantissa bit is zero.
    QTest::newRow("halfway, to even")            << "9007199254740993"        << "."      << 9007199254740992.0;
    QTest::newRow("largest double")              << "1.7976931348623157e308"  << "."      << DBL_MAX;
    QTest::newRow("smallest denormal")           << "4.9406564584124654e-324" << "."      << 4.9406564584124654e-324;
    // A value below the smallest denormal reads as zero rather than being refused, unlike a value
    // past the largest double, which the next table expects as Overflow.
    QTest::newRow("below the smallest denormal") << "1e-400"                  << "."      << 0.0;
    // The exponent has twenty digits, more than a 64-bit integer holds, yet the row expects it to
    // read as underflow to zero rather than fail.
    QTest::newRow("huge negative exponent")      << "1e-99999999999999999999" << "."      << 0.0;
    // A zero mantissa stays zero whatever the exponent, even one too long for an integer.
    QTest::newRow("zero with huge exponent")     << "0e99999999999999999999"  << "."      << 0.0;
    // clang-format on
}

void TestNumberText::readsNumbers()
{
    QFETCH(QString, text);
    QFETCH(QString, separator);
    QFETCH(double, expected);
    // The QString columns are turned into UTF-8 std::strings because the reader takes the text and
    // the separator as separate byte strings.
    QCOMPARE(textToNumber(text.toStdString(), separator.toStdString()), expected);
}

// Each rejected text comes with the reason expected in the error and the exact words what() must
// give: TypeMismatch for text that is not a number, and Overflow for a number beyond the range of
// a double.
void TestNumberText::rejectsWhatIsNotANumber_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("separator");
    QTest::addColumn<ConversionError::Reason>("reason");
    QTest::addColumn<QString>("words");

    const auto mismatch = ConversionError::Reason::TypeMismatch;
    const auto overflow = ConversionError::Reason::Overflow;
    // clang-format off
    QTest::newRow("empty")                          << ""                               << "." << mismatch << "Type mismatch";
    QTest::newRow("spaces only")                    << "   "                            << "." << mismatch << "Type mismatch";
    QTest::newRow("letters")                        << "abc"                            << "." << mismatch << "Type mismatch";
    QTest::newRow("trailing letters")               << "12abc"                          << "." << mismatch << "Type mismatch";
    // C's strtod accepts nan, inf and infinity, but these rows expect the reader to refuse all
    // three.
    QTest::newRow("nan")                            << "nan"                            << "." << mismatch << "Type mismatch";
    QTest::newRow("inf")                            << "inf"                            << "." << mismatch << "Type mismatch";
    QTest::newRow("infinity")                       << "-Infinity"                      << "." << mismatch << "Type mismatch";
    // strtod also reads hexadecimal and hexadecimal-float forms, and the reader is expected to
    // refuse them as well.
    QTest::newRow("hexadecimal")                    << "0x1A"                           << "." << mismatch << "Type mismatch";
    QTest::newRow("hexadecimal float")              << "0x1p3"                          << "." << mismatch << "Type mismatch";
    QTest::newRow("exponent without digits")        << "1e"                             << "." << mismatch << "Type mismatch";
    QTest::newRow("exponent sign without digits")   << "1e+"                            << "." << mismatch << "Type mismatch";
    QTest::newRow("exponent without mantissa")      << "e3"                             << "." << mismatch << "Type mismatch";
    QTest::newRow("two separators")                 << "1..2"                           << "." << mismatch << "Type mismatch";
    QTest::newRow("separator alone")                << "."                              << "." << mismatch << "Type mismatch";
    QTest::newRow("sign alone")                     << "-"                              << "." << mismatch << "Type mismatch";
    QTest::newRow("two signs")                      << "--1"                            << "." << mismatch << "Type mismatch";
    QTest::newRow("space inside")                   << "1 2"                            << "." << mismatch << "Type mismatch";
    QTest::newRow("trailing sign")                  << "12-"                            << "." << mismatch << "Type mismatch";
    // A comma is only a separator when it is the one passed in, so digit grouping is not skipped.
    QTest::newRow("digit grouping")                 << "1,000"                          << "." << mismatch << "Type mismatch";
    // With "," as the separator, the full stop is an unknown character, so "2.5" is refused
    // instead of being read as 2 or 25.
    QTest::newRow("full stop under a comma locale") << "2.5"                            << "," << mismatch << "Type mismatch";
    QTest::newRow("non-ASCII digit")                << "\u0661"                         << "." << mismatch << "Type mismatch";
    // The explicit length of 3 keeps the NUL inside the string, and toStdString passes it on, so
    // the reader gets "1", NUL, "2" and is expected not to stop at the NUL.
    QTest::newRow("embedded NUL")                   << QString::fromLatin1("1\0002", 3) << "." << mismatch << "Type mismatch";
    QTest::newRow("beyond the largest double")      << "1.8e308"                        << "." << overflow << "Overflow";
    QTest::newRow("negative beyond range")          << "-1e400"                         << "." << overflow << "Overflow";
    QTest::newRow("huge exponent")                  << "1e99999999999999999999"         << "." << overflow << "Overflow";
    // The largest double, written to fifteen digits, rounds up past it.
    QTest::newRow("largest double as written")      << "1.79769313486232E+308"          << "." << overflow << "Overflow";
    // A 1 followed by 400 zeros is 1e400, beyond the range of a double through its digits alone,
    // with no exponent written.
    QTest::newRow("four hundred digits")            << "1" + QString(400, '0')          << "." << overflow << "Overflow";
    // clang-format on
}

void TestNumberText::rejectsWhatIsNotANumber()
{
    QFETCH(QString, text);
    QFETCH(QString, separator);
    QFETCH(ConversionError::Reason, reason);
    QFETCH(QString, words);
    // The result is thrown away. Reaching QFAIL means no exception came, and exceptions of any
    // other type are not caught here.
    try {
        textToNumber(text.toStdString(), separator.toStdString());
        QFAIL("read as a number");
    } catch (const ConversionError &error) {
        QCOMPARE(error.reason, reason);
        QCOMPARE(QString(error.what()), words);
    }
}

// The rows expect at most fifteen significant digits, positional form from 1e-4 up to below 1E+15,
// and exponent form otherwise, written with E, a sign and at least two exponent digits.
void TestNumberText::writesNumbers_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("separator");
    QTest::addColumn<QString>("expected");

    // clang-format off
    QTest::newRow("zero")                             << 0.0                     << "." << "0";
    // Negative zero is written without a sign.
    QTest::newRow("negative zero")                    << -0.0                    << "." << "0";
    QTest::newRow("whole")                            << 123.0                   << "." << "123";
    QTest::newRow("negative")                         << -26.0                   << "." << "-26";
    // The double sum is 0.30000000000000004. Rounded to fifteen digits it is 0.300000000000000,
    // and trailing zeros are dropped, leaving "0.3".
    QTest::newRow("0.1 + 0.2")                        << 0.1 + 0.2               << "." << "0.3";
    QTest::newRow("a third")                          << 1.0 / 3.0               << "." << "0.333333333333333";
    QTest::newRow("negative fraction")                << -0.5                    << "." << "-0.5";
    QTest::newRow("comma separator")                  << 2.5                     << "," << "2,5";
    QTest::newRow("fifteen digits")                   << 123456789012345.0       << "." << "123456789012345";
    // 1e15 needs sixteen digits in positional form, so it is written in exponent form.
    QTest::newRow("ten to the fifteenth")             << 1e15                    << "." << "1E+15";
    QTest::newRow("sixteen digits")                   << 1234567890123456.0      << "." << "1.23456789012346E+15";
    QTest::newRow("sixteen nines")                    << 9999999999999999.0      << "." << "1E+16";
    QTest::newRow("seventeen digits")                 << 12345678901234608.0     << "." << "1.23456789012346E+16";
    // Rounding to fifteen digits carries this value up to 1000000000000000, and the form is chosen
    // from the rounded value, so exponent form results.
    QTest::newRow("rounds up into exponent form")     << 999999999999999.9       << "." << "1E+15";
    QTest::newRow("negative exponent form")           << -2.5e20                 << "." << "-2.5E+20";
    QTest::newRow("three-digit exponent")             << DBL_MAX                 << "." << "1.79769313486232E+308";
    QTest::newRow("exponent form separator")          << 2.5e20                  << "," << "2,5E+20";
    QTest::newRow("smallest positional")              << 1e-4                    << "." << "0.0001";
    QTest::newRow("small positional")                 << 0.000123456             << "." << "0.000123456";
    QTest::newRow("below positional")                 << 1e-5                    << "." << "1E-05";
    // The carry from rounding brings this value up to 0.0001, so it is written in positional form,
    // not as 1E-04.
    QTest::newRow("rounds up into positional")        << 0.00009999999999999999  << "." << "0.0001";
    QTest::newRow("smallest denormal")                << 4.9406564584124654e-324 << "." << "4.94065645841247E-324";
    // 1000000000000.125 is exact in binary, so its sixteenth digit is exactly 5. Rounding away
    // from zero gives .13, where half-to-even would give .12.
    QTest::newRow("exact half rounds away")           << 1000000000000.125       << "." << "1000000000000.13";
    // The digit before the exact half is 6, which is even, and the value still rounds up to 47, so
    // halves go away from zero, not to even.
    QTest::newRow("exact half after even digit")      << 1234567890123465.0      << "." << "1.23456789012347E+15";
    QTest::newRow("exact half, negative")             << -1234567890123465.0     << "." << "-1.23456789012347E+15";
    QTest::newRow("exact half carries through nines") << 9999999999999995.0      << "." << "1E+16";
    // A sixteenth digit of 4 rounds down, keeping 46.
    QTest::newRow("just below half")                  << 1234567890123464.0      << "." << "1.23456789012346E+15";
    // clang-format on
}

void TestNumberText::writesNumbers()
{
    QFETCH(double, value);
    QFETCH(QString, separator);
    QFETCH(QString, expected);
    QCOMPARE(QString::fromStdString(numberToText(value, separator.toStdString())), expected);
}

// Each row gives a value and what its written text reads back as: the same value for whole numbers
// of up to fifteen digits, and the fifteen-digit rounding otherwise.
void TestNumberText::writtenTextReadsBack_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("readBack");

    // clang-format off
    QTest::newRow("whole below 1E+15")      << 999999999999999.0  << 999999999999999.0;
    QTest::newRow("negative whole")         << -123456789012345.0 << -123456789012345.0;
    // 1234567890123456 is written as 1.23456789012346E+15, which reads back as 1234567890123460.
    QTest::newRow("rounded sixteen digits") << 1234567890123456.0 << 1234567890123460.0;
    QTest::newRow("a third")                << 1.0 / 3.0          << 0.333333333333333;
    // clang-format on
}

void TestNumberText::writtenTextReadsBack()
{
    QFETCH(double, value);
    QFETCH(double, readBack);
    // The writer and the reader use the same "." separator, so the text the one writes is text the
    // other accepts.
    QCOMPARE(textToNumber(numberToText(value, "."), "."), readBack);
}

void TestNumberText::writesTheResetText()
{
    // Zero through the integer writer is expected to give the same "0" that numberToText gives for
    // 0.0 and -0.0 above.
    QCOMPARE(integerToText(0), "0");
}

// No QApplication is created, since these tests use no widgets.
QTEST_APPLESS_MAIN(TestNumberText)
#include "tst_number_text.moc"
