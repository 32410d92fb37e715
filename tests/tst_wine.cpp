// SPDX-License-Identifier: MIT
// The 64-bit Windows program under Wine, in an X server and a Wine prefix of the tests' own,
// used as a person would: real clicks on its keys and typing into its entry. What it shows is read
// back from its windows by a helper program that runs in the same Wine
// (tests/wine/wine_driver.cpp).
#include "design.h"
#include "key_cases.h"
#include "verify_step.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QHash>
#include <QProcess>
#include <QTest>

#include <csignal>
#include <cstdlib>
#include <sys/prctl.h>

namespace {

const QString wine64 = QStringLiteral(WINE64);
const QString wineserver = QStringLiteral(WINESERVER);
const QString windowsProgram = QStringLiteral(WINDOWS_PROGRAM);
const QString driverProgram = QStringLiteral(WINE_DRIVER);
const QString testFolder = QStringLiteral(WINE_TEST_FOLDER);

constexpr int toolTimeoutMs = 60000;
constexpr int answerTimeoutMs = 30000;
constexpr int exitTimeoutMs = 10000;

void dieWithParent()
{
    ::prctl(PR_SET_PDEATHSIG, SIGTERM);
}

void killProcess(QProcess &process)
{
    if (process.state() == QProcess::NotRunning)
        return;
    process.kill();
    process.waitForFinished(exitTimeoutMs);
}

// What a message says below the error's name.
const QHash<QString, QString> explanations{
    {"Type mismatch", "The entry is not a number, so the total is unchanged."},
    {"Overflow", "The number is too large, so the total is unchanged."},
};

// "1 2 3 +" clicks the four keys in turn.
QStringList clicks(const QString &captions)
{
    QStringList commands;
    for (const QString &caption : captions.split(' ', Qt::SkipEmptyParts))
        commands << "click " + caption;
    return commands;
}

} // namespace

class TestWine : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void cleanupTestCase();

    void keyCases_data();
    void keyCases();
    void tabOrderWalksTheKeys();
    void longestNumberIsWholeOnScreen_data();
    void longestNumberIsWholeOnScreen();
    void endsWithStatusZero_data();
    void endsWithStatusZero();

private:
    QProcessEnvironment wineEnvironment() const;
    QString runWine(const QStringList &arguments, QString *output = nullptr);
    QString startCalculator(const QString &program, const QStringList &arguments = {});
    QString ask(const QString &command, QString *answer = nullptr);
    QString askAll(const QStringList &commands);
    QString expect(const QString &command, const QString &expected);
    QString setDecimalSeparator(const QString &separator);
    QString setScreenDpi(int dpi);
    QString expectWholeOnScreen(const QString &control, int dpi);

    QProcess xvfb;
    QString display;
    QProcess wineServer;
    QProcess driver;
    QProcess calculator;
    bool separatorChanged = false;
    bool dpiChanged = false;
};

QProcessEnvironment TestWine::wineEnvironment() const
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"WAYLAND_DISPLAY", "XAUTHORITY", "LANG", "LANGUAGE"})
        environment.remove(name);
    environment.insert("DISPLAY", display);
    environment.insert("HOME", testFolder + "/home");
    environment.insert("WINEPREFIX", testFolder + "/prefix");
    environment.insert("WINEDEBUG", "-all");
    environment.insert("WINEDLLOVERRIDES", "winemenubuilder.exe=d;mscoree=d;mshtml=d");
    // English settings, whatever the machine's: a test that wants others sets them itself.
    environment.insert("LC_ALL", "C.UTF-8");
    return environment;
}

void TestWine::initTestCase()
{
    for (const QString &file : {windowsProgram, driverProgram})
        QVERIFY2(QFile::exists(file), qPrintable(file + " is not built: make windows builds it"));
    QVERIFY2(QFile::exists(testFolder + "/prefix/system.reg"),
             qPrintable("no Wine prefix in " + testFolder + ": the wine_prefix test makes it"));

    xvfb.setChildProcessModifier(dieWithParent);
    xvfb.start("Xvfb",
               {"-displayfd", "1", "-nolisten", "tcp", "-noreset", "-screen", "0", "1024x768x24",
                "-dpi", "96"});
    QVERIFY2(xvfb.waitForStarted(exitTimeoutMs), qPrintable("Xvfb: " + xvfb.errorString()));
    const QDeadlineTimer deadline(exitTimeoutMs);
    while (!xvfb.canReadLine() && xvfb.waitForReadyRead(int(deadline.remainingTime()))) { }
    QVERIFY2(xvfb.canReadLine(),
             qPrintable("Xvfb gave no display number: " + xvfb.readAllStandardError()));
    display = ':' + QString::fromLatin1(xvfb.readLine().trimmed());

    // One server for the whole run, so that each program starts without waiting for one.
    wineServer.setProcessEnvironment(wineEnvironment());
    wineServer.setChildProcessModifier(dieWithParent);
    wineServer.start(wineserver, {"--foreground", "--persistent"});
    QVERIFY2(wineServer.waitForStarted(exitTimeoutMs), qPrintable(wineServer.errorString()));

    driver.setProcessEnvironment(wineEnvironment());
    driver.setChildProcessModifier(dieWithParent);
    driver.start(wine64, {driverProgram});
    QVERIFY2(driver.waitForStarted(exitTimeoutMs), qPrintable(driver.errorString()));
}

void TestWine::cleanup()
{
    killProcess(calculator);
    // So that the next test's window cannot be mistaken for this one's, still being torn down.
    ask("gone");
    if (separatorChanged)
        QCOMPARE(setDecimalSeparator("."), QString());
    if (dpiChanged)
        QCOMPARE(setScreenDpi(96), QString());
}

void TestWine::cleanupTestCase()
{
    driver.closeWriteChannel();
    if (!driver.waitForFinished(exitTimeoutMs))
        killProcess(driver);
    // Ends every process of the prefix, Wine's own services included, and then the server.
    QProcess kill;
    kill.setProcessEnvironment(wineEnvironment());
    kill.start(wineserver, {"--kill"});
    kill.waitForFinished(exitTimeoutMs);
    if (!wineServer.waitForFinished(exitTimeoutMs))
        killProcess(wineServer);
    killProcess(xvfb);
}

// Runs a Wine tool to its end; returns what went wrong, or nothing, with its output trimmed.
QString TestWine::runWine(const QStringList &arguments, QString *output)
{
    QProcess process;
    process.setProcessEnvironment(wineEnvironment());
    process.start(wine64, arguments);
    const QString command = arguments.join(' ');
    if (!process.waitForFinished(toolTimeoutMs)) {
        killProcess(process);
        return command + ": no end within " + QString::number(toolTimeoutMs) + " ms";
    }
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return command + ": exit " + QString::number(process.exitCode()) + ": "
            + process.readAllStandardError().trimmed();
    if (output)
        *output = QString::fromUtf8(process.readAllStandardOutput()).trimmed();
    return {};
}

QString TestWine::startCalculator(const QString &program, const QStringList &arguments)
{
    calculator.setProcessEnvironment(wineEnvironment());
    calculator.setChildProcessModifier(dieWithParent);
    calculator.start(wine64, QStringList{program} + arguments);
    if (!calculator.waitForStarted(exitTimeoutMs))
        return program + ": " + calculator.errorString();
    return ask("window");
}

// Sends one command to the driver; returns what went wrong, or nothing, with what it read in
// answer.
QString TestWine::ask(const QString &command, QString *answer)
{
    driver.write(command.toUtf8() + '\n');
    const QDeadlineTimer deadline(answerTimeoutMs);
    while (!driver.canReadLine() && driver.waitForReadyRead(int(deadline.remainingTime()))) { }
    if (!driver.canReadLine())
        return command + ": no answer from the driver: " + driver.readAllStandardError();
    const QString line = QString::fromUtf8(driver.readLine()).chopped(1);
    if (!line.startsWith("ok"))
        return command + ": " + line;
    if (answer)
        *answer = line.mid(3);
    return {};
}

QString TestWine::askAll(const QStringList &commands)
{
    for (const QString &command : commands)
        if (QString failure = ask(command); !failure.isEmpty())
            return failure;
    return {};
}

QString TestWine::expect(const QString &command, const QString &expected)
{
    QString answer;
    if (QString failure = ask(command, &answer); !failure.isEmpty())
        return failure;
    if (answer != expected)
        return command + ": \"" + answer + "\", expected \"" + expected + "\"";
    return {};
}

QString TestWine::setDecimalSeparator(const QString &separator)
{
    separatorChanged = separator != ".";
    return runWine({"reg", "add", "HKCU\\Control Panel\\International", "/v", "sDecimal", "/d",
                    separator, "/f"});
}

// Read by each program as it starts, as Windows does after the user signs in again. On a loaded
// machine reg.exe has been seen to exit 1 without a word, once in a whole run; it gets a second
// try before the test fails.
QString TestWine::setScreenDpi(int dpi)
{
    dpiChanged = dpi != 96;
    const QStringList command{
        "reg",       "add", "HKCU\\Control Panel\\Desktop", "/v", "LogPixels", "/t",
        "REG_DWORD", "/d",  QString::number(dpi),           "/f"};
    const QString failure = runWine(command);
    return failure.isEmpty() ? failure : runWine(command);
}

// Whether the control's text shows whole: its ink on the screen as wide as the same text drawn
// whole in the window's font. A text cut at either edge, or by the window's edge, is narrower.
QString TestWine::expectWholeOnScreen(const QString &control, int dpi)
{
    const addcalc::runtime::FontDesign &font = addcalc::window::calculatorDesign().font;
    const QString command = QString("ink %1 %2 %3 %4 %5")
                                .arg(control)
                                .arg(dpi)
                                .arg(font.pointSize)
                                .arg(font.weight)
                                .arg(QString::fromUtf8(font.family.data(), font.family.size()));
    QString answer;
    if (QString failure = ask(command, &answer); !failure.isEmpty())
        return failure;
    const QStringList numbers = answer.split(' ');
    if (numbers.size() != 4)
        return command + ": \"" + answer + "\"";
    const int first = numbers[0].toInt();
    const int last = numbers[1].toInt();
    const int whole = numbers[3].toInt();
    if (first < 0 || std::abs(last - first + 1 - whole) > 1)
        return control + ": ink from column " + numbers[0] + " to " + numbers[1] + " of "
            + numbers[2] + ", but the text is " + numbers[3] + " wide in ink";
    return {};
}

void TestWine::keyCases_data()
{
    addKeyCaseRows();
}

// Each case on the program as it starts, with the separator in the user's settings.
void TestWine::keyCases()
{
    FETCH_KEY_CASE("wine");

    if (keyCase.separator != ".")
        VERIFY_STEP(setDecimalSeparator(keyCase.separator));
    VERIFY_STEP(startCalculator(windowsProgram));
    VERIFY_STEP(expect("entry", "0"));
    VERIFY_STEP(expect("total", "Total: 0"));
    for (const KeyStep &step : keyCase.steps)
        VERIFY_STEP(ask((step.typed ? "type " : "click ") + step.text));
    if (!keyCase.error.isEmpty()) {
        VERIFY_STEP(expect("message",
                           "Addition Calculator|" + keyCase.error + "\\n\\n"
                               + explanations.value(keyCase.error)));
        VERIFY_STEP(ask("dismiss"));
    }
    VERIFY_STEP(expect("entry", keyCase.entry));
    VERIFY_STEP(expect("total", keyCase.total));
    if (!keyCase.error.isEmpty()) {
        // And the program goes on.
        VERIFY_STEP(askAll(clicks("CE 4 +")));
        VERIFY_STEP(expect("total", "Total: 4"));
    }
}

void TestWine::tabOrderWalksTheKeys()
{
    VERIFY_STEP(startCalculator(windowsProgram));
    const QStringList order{"Button:0", "Button:1", "Button:2",   "Button:3",  "Button:4",
                            "Button:5", "Button:6", "Button:7",   "Button:8",  "Button:9",
                            "Button:+", "Edit:0",   "Button:Off", "Button:CC", "Button:CE"};
    VERIFY_STEP(expect("focus", order.first()));
    for (qsizetype i = 1; i <= order.size(); ++i) {
        VERIFY_STEP(ask("key tab"));
        VERIFY_STEP(expect("focus", order[i % order.size()]));
    }
    for (qsizetype i = order.size() - 1; i >= 0; --i) {
        VERIFY_STEP(ask("key shift+tab"));
        VERIFY_STEP(expect("focus", order[i]));
    }
    // Space on the key that holds the focus presses it.
    VERIFY_STEP(ask("key tab"));
    VERIFY_STEP(ask("key space"));
    VERIFY_STEP(expect("entry", "1"));
}

void TestWine::longestNumberIsWholeOnScreen_data()
{
    QTest::addColumn<int>("dpi");

    for (const int dpi : {96, 120, 144, 192})
        QTest::newRow(qPrintable(QString::number(dpi) + " dpi")) << dpi;
}

void TestWine::longestNumberIsWholeOnScreen()
{
    QFETCH(int, dpi);

    VERIFY_STEP(setScreenDpi(dpi));
    VERIFY_STEP(startCalculator(windowsProgram));
    // The longest text a key writes: its sign, 15 digits and a three-digit exponent.
    VERIFY_STEP(askAll({"type -1.23456789012345E+307", "click 1"}));
    VERIFY_STEP(expect("entry", "-1.23456789012345E+308"));
    VERIFY_STEP(expectWholeOnScreen("entry", dpi));
    VERIFY_STEP(ask("click +"));
    VERIFY_STEP(expect("total", "Total: -1.23456789012345E+308"));
    VERIFY_STEP(expectWholeOnScreen("total", dpi));
}

void TestWine::endsWithStatusZero_data()
{
    QTest::addColumn<QString>("command");

    // clang-format off
    QTest::newRow("Off")                      << "click Off";
    QTest::newRow("the frame's close button") << "close";
    // clang-format on
}

void TestWine::endsWithStatusZero()
{
    QFETCH(QString, command);

    VERIFY_STEP(startCalculator(windowsProgram));
    VERIFY_STEP(ask(command));
    VERIFY_STEP(ask("gone"));
    QVERIFY2(calculator.waitForFinished(exitTimeoutMs),
             qPrintable("still running " + QString::number(exitTimeoutMs)
                        + " ms after its window went"));
    QCOMPARE(calculator.exitStatus(), QProcess::NormalExit);
    QCOMPARE(calculator.exitCode(), 0);
}

QTEST_GUILESS_MAIN(TestWine)
#include "tst_wine.moc"
