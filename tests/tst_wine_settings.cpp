// SPDX-License-Identifier: MIT
// The Windows program under Wine with the user's settings changing under it: the decimal
// separator changed as the control panel changes it, separators no number could be read with, as
// a hand-edited registry leaves them, and the window moved to a monitor of another DPI.
#include "verify_step.h"
#include "wine_session.h"

#include <QFile>
#include <QTest>

#include <cstdlib>

class TestWineSettings : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void cleanupTestCase();

    void separatorChangedWhileRunning();
    void unusableSeparatorGivesWayToThePoint_data();
    void unusableSeparatorGivesWayToThePoint();
    void windowFollowsTheMonitorsDpi();
    void keypadDecimalKeyTypesTheSeparator_data();
    void keypadDecimalKeyTypesTheSeparator();

private:
    QString setDecimalSeparator(const QString &separator);

    WineSession wine;
};

void TestWineSettings::initTestCase()
{
    VERIFY_STEP(wine.ready());
    VERIFY_STEP(wine.start());
}

void TestWineSettings::cleanup()
{
    if (wine.program.state() != QProcess::NotRunning) {
        wine.program.kill();
        wine.program.waitForFinished();
    }
    wine.ask("gone");
    QCOMPARE(setDecimalSeparator("."), QString());
}

void TestWineSettings::cleanupTestCase()
{
    wine.stop();
}

QString TestWineSettings::setDecimalSeparator(const QString &separator)
{
    return wine.run({"reg", "add", "HKCU\\Control Panel\\International", "/v", "sDecimal", "/d",
                     separator, "/f"});
}

// Changed as the control panel changes it: the setting written, then every window told of it.
void TestWineSettings::separatorChangedWhileRunning()
{
    VERIFY_STEP(wine.startProgram(windowsProgram()));
    VERIFY_STEP(wine.askAll({"type 2.5", "click +"}));
    VERIFY_STEP(wine.expect("total", "Total: 2.5"));

    VERIFY_STEP(setDecimalSeparator(","));
    VERIFY_STEP(wine.ask("setting intl"));
    VERIFY_STEP(wine.askAll({"type 0,25", "click +"}));
    VERIFY_STEP(wine.expect("total", "Total: 2,75"));
    // The point is no longer the separator.
    VERIFY_STEP(wine.askAll({"type 0.25", "click +"}));
    VERIFY_STEP(wine.expect("message",
                            "Addition Calculator|Type mismatch\\n\\nThe entry is not a "
                            "number, so the total is unchanged."));
    VERIFY_STEP(wine.ask("dismiss"));

    VERIFY_STEP(setDecimalSeparator("."));
    VERIFY_STEP(wine.ask("setting intl"));
    VERIFY_STEP(wine.askAll({"type 0.25", "click +"}));
    VERIFY_STEP(wine.expect("total", "Total: 3"));
}

void TestWineSettings::unusableSeparatorGivesWayToThePoint_data()
{
    QTest::addColumn<QString>("separator");

    // clang-format off
    QTest::newRow("empty")                      << "";
    QTest::newRow("a digit")                    << "5";
    QTest::newRow("an Arabic-Indic digit")      << QString(QChar(0x0663));
    QTest::newRow("longer than Windows allows") << "abcd";
    // clang-format on
}

void TestWineSettings::unusableSeparatorGivesWayToThePoint()
{
    QFETCH(QString, separator);

    VERIFY_STEP(setDecimalSeparator(separator));
    VERIFY_STEP(wine.startProgram(windowsProgram()));
    VERIFY_STEP(wine.askAll({"type 2.5", "click +", "type 0.25", "click +"}));
    VERIFY_STEP(wine.expect("total", "Total: 2.75"));
}

// Wine sends no WM_DPICHANGED, so the driver sends it as Windows would. The keys scale with the
// DPI, give or take the pixel each rounds to, and come back exactly. Of the window's client area
// only the width is compared: the frame is made for the title bar of the new DPI, which Wine, with
// a monitor that has not changed, still draws at the old one.
void TestWineSettings::windowFollowsTheMonitorsDpi()
{
    const auto numbers = [](const QString &answer) {
        QList<int> values;
        for (const QString &value : answer.split(' '))
            values << value.toInt();
        return values;
    };
    const auto scaled = [&](const QString &at96, const QString &now, qsizetype count) {
        const QList<int> before = numbers(at96);
        const QList<int> after = numbers(now);
        for (qsizetype i = 0; i < count; ++i)
            if (std::abs(after[i] - 2 * before[i]) > 2)
                return false;
        return true;
    };
    const QStringList places{"client", "place +", "place 0", "place Off"};
    QStringList at96;
    VERIFY_STEP(wine.startProgram(windowsProgram()));
    for (const QString &place : places)
        VERIFY_STEP(wine.ask(place, &at96.emplaceBack()));

    VERIFY_STEP(wine.ask("dpi 192"));
    for (qsizetype i = 0; i < places.size(); ++i) {
        QString at192;
        VERIFY_STEP(wine.ask(places[i], &at192));
        QVERIFY2(scaled(at96[i], at192, places[i] == "client" ? 1 : 4),
                 qPrintable(places[i] + ": " + at96[i] + " at 96 dpi, " + at192 + " at 192"));
    }

    VERIFY_STEP(wine.ask("dpi 96"));
    for (qsizetype i = 0; i < places.size(); ++i)
        VERIFY_STEP(wine.expect(places[i], at96[i]));
}

void TestWineSettings::keypadDecimalKeyTypesTheSeparator_data()
{
    QTest::addColumn<QString>("separator");

    // clang-format off
    QTest::newRow("comma")                      << ",";
    QTest::newRow("point")                      << ".";
    QTest::newRow("Arabic decimal separator")   << QString(QChar(0x066B));
    // clang-format on
}

// Keys struck as the keyboard sends them, on the U.S. layout of the test prefix, which puts a
// point on the keypad's decimal key. No key runs a procedure: "+" is clicked.
void TestWineSettings::keypadDecimalKeyTypesTheSeparator()
{
    QFETCH(QString, separator);

    VERIFY_STEP(setDecimalSeparator(separator));
    VERIFY_STEP(wine.startProgram(windowsProgram()));
    VERIFY_STEP(wine.askAll({"type ", "keys 2 decimal 5"}));
    VERIFY_STEP(wine.expect("entry", "2" + separator + "5"));
    VERIFY_STEP(wine.expect("total", "Total: 0"));
    VERIFY_STEP(wine.ask("click +"));
    VERIFY_STEP(wine.expect("total", "Total: 2" + separator + "5"));
    // The main keyboard's point key types a point, whatever the separator.
    VERIFY_STEP(wine.askAll({"type ", "keys 2 period 5"}));
    VERIFY_STEP(wine.expect("entry", "2.5"));

    // Changed while the program runs, the separator the key types changes with it.
    VERIFY_STEP(setDecimalSeparator(","));
    VERIFY_STEP(wine.ask("setting intl"));
    VERIFY_STEP(wine.askAll({"type ", "keys 1 decimal 5", "click +"}));
    VERIFY_STEP(wine.expect("total", "Total: 4"));
}

QTEST_GUILESS_MAIN(TestWineSettings)
#include "tst_wine_settings.moc"
