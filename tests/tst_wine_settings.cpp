// SPDX-License-Identifier: MIT
// The Windows program under Wine with the user's regional settings as the control panel or a
// hand-edited registry leaves them: the decimal separator changed while the program runs, and
// separators no number could be read with.
#include "verify_step.h"
#include "wine_session.h"

#include <QFile>
#include <QTest>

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

private:
    QString setDecimalSeparator(const QString &separator);

    WineSession wine{QStringLiteral(WINE64), QStringLiteral(WINESERVER),
                     QStringLiteral(WINE_DRIVER), QStringLiteral(WINE_TEST_FOLDER)};
};

void TestWineSettings::initTestCase()
{
    for (const QString &file : {QStringLiteral(WINDOWS_PROGRAM), QStringLiteral(WINE_DRIVER)})
        QVERIFY2(QFile::exists(file), qPrintable(file + " is not built: make windows builds it"));
    QVERIFY2(QFile::exists(QStringLiteral(WINE_TEST_FOLDER) + "/prefix/system.reg"),
             "no Wine prefix: the wine_prefix test makes it");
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
    VERIFY_STEP(wine.startProgram(QStringLiteral(WINDOWS_PROGRAM)));
    VERIFY_STEP(wine.askAll({"type 2.5", "click +"}));
    VERIFY_STEP(wine.expect("total", "Total: 2.5"));

    VERIFY_STEP(setDecimalSeparator(","));
    VERIFY_STEP(wine.ask("setting intl"));
    VERIFY_STEP(wine.askAll({"type 0,25", "click +"}));
    VERIFY_STEP(wine.expect("total", "Total: 2,75"));
    // The point is no longer the separator.
    VERIFY_STEP(wine.askAll({"type 0.25", "click +"}));
    VERIFY_STEP(wine.expect("message", "Addition Calculator|Type mismatch"));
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
    VERIFY_STEP(wine.startProgram(QStringLiteral(WINDOWS_PROGRAM)));
    VERIFY_STEP(wine.askAll({"type 2.5", "click +", "type 0.25", "click +"}));
    VERIFY_STEP(wine.expect("total", "Total: 2.75"));
}

QTEST_GUILESS_MAIN(TestWineSettings)
#include "tst_wine_settings.moc"
