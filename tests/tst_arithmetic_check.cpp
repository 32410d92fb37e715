// SPDX-License-Identifier: MIT
// One key's arithmetic: sums and shifted-in digits, and the faults they raise.
#include "arithmetic_check.h"
#include "errors.h"

#include <QTest>

#include <limits>
#include <optional>

using addcalc::checkedShiftIn;
using addcalc::checkedSum;
using addcalc::runtime::ArithmeticError;
using Fault = std::optional<ArithmeticError::Fault>;

Q_DECLARE_METATYPE(Fault)

namespace {

constexpr double largest = std::numeric_limits<double>::max();
constexpr double infinity = std::numeric_limits<double>::infinity();
const double notANumber = std::numeric_limits<double>::quiet_NaN();

Fault faultOf(const auto &arithmetic)
{
    try {
        arithmetic();
        return std::nullopt;
    } catch (const ArithmeticError &error) {
        return error.fault;
    }
}

} // namespace

// The faults are read from the operands and the result, as the floating-point flags would have
// raised them: only an infinity made of finite operands overflows, and only a NaN made of numbers
// is an invalid operation; what merely rounds passes.
class TestArithmeticCheck : public QObject
{
    Q_OBJECT

private slots:
    void sum_data();
    void sum();
    void shiftIn_data();
    void shiftIn();
};

void TestArithmeticCheck::sum_data()
{
    QTest::addColumn<double>("a");
    QTest::addColumn<double>("b");
    QTest::addColumn<Fault>("fault");

    // clang-format off
    QTest::newRow("finite sum")                 << 0.1        << 0.2       << Fault();
    QTest::newRow("rounds to the largest")      << largest    << 1.0       << Fault();
    QTest::newRow("past the largest")           << largest    << largest   << Fault(ArithmeticError::Fault::Overflow);
    QTest::newRow("past the largest, negative") << -largest   << -largest  << Fault(ArithmeticError::Fault::Overflow);
    QTest::newRow("denormals underflow")        << 4.9e-324   << -0.0      << Fault();
    QTest::newRow("infinity stays infinite")    << infinity   << 1.0       << Fault();
    QTest::newRow("infinities of both signs")   << infinity   << -infinity << Fault(ArithmeticError::Fault::InvalidOperation);
    QTest::newRow("NaN passes through")         << notANumber << 1.0       << Fault();
    // clang-format on
}

void TestArithmeticCheck::sum()
{
    QFETCH(double, a);
    QFETCH(double, b);
    QFETCH(Fault, fault);
    QCOMPARE(faultOf([&] { return checkedSum(a, b); }), fault);
}

void TestArithmeticCheck::shiftIn_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("digit");
    QTest::addColumn<Fault>("fault");

    // clang-format off
    QTest::newRow("digit shifted in")         << 12.0          << 7 << Fault();
    QTest::newRow("product past the largest") << largest / 9.0 << 0 << Fault(ArithmeticError::Fault::Overflow);
    QTest::newRow("just under the largest")   << largest / 10.0 << 9 << Fault();
    QTest::newRow("infinity stays infinite")  << -infinity     << 5 << Fault();
    // clang-format on
}

void TestArithmeticCheck::shiftIn()
{
    QFETCH(double, value);
    QFETCH(int, digit);
    QFETCH(Fault, fault);
    QCOMPARE(faultOf([&] { return checkedShiftIn(value, digit); }), fault);
}

QTEST_APPLESS_MAIN(TestArithmeticCheck)
#include "tst_arithmetic_check.moc"
