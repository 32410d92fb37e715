// SPDX-License-Identifier: MIT
// The real executable in a real X server of its own (Xvfb, no window manager), driven by real X
// input through xdotool. The entry is read back the way a user would get at it, through the
// clipboard, never through the program's internals.
#include "design.h"
#include "key_cases.h"
#include "layout.h"
#include "verify_step.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QProcess>
#include <QRect>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <algorithm>

#include <csignal>
#include <sys/prctl.h>
#include <sys/types.h>

namespace {

const QString calculatorPath = QStringLiteral(CALCULATOR_EXECUTABLE);
const QString sendWmDeletePath = QStringLiteral(SEND_WM_DELETE_EXECUTABLE);
const QString windowTitle = QStringLiteral("Addition Calculator");

constexpr int toolTimeoutMs = 5000;
constexpr int windowTimeoutMs = 10000;
constexpr int exitTimeoutMs = 5000;
constexpr int pollIntervalMs = 50;

using addcalc::form::calculatorDesign;
using addcalc::runtime::clientPlaceOf;
using addcalc::runtime::ControlDesign;
using addcalc::runtime::ControlKind;
using addcalc::runtime::placeOf;

// The middle of the control of that kind with that caption, in the X server's pixels, which are
// the design's pixels at 96 dpi and 100 %.
QPoint centreOf(ControlKind kind, const QString &caption = {})
{
    const auto controls = calculatorDesign().controls;
    const auto control = std::ranges::find_if(controls, [&](const ControlDesign &c) {
        return c.kind == kind && (caption.isNull() || QString::fromUtf8(c.caption) == caption);
    });
    if (control == controls.end())
        qFatal("no control captioned \"%s\" in the design", qPrintable(caption));
    const addcalc::runtime::Place place = placeOf(*control, 96, 96);
    return QRect(place.left, place.top, place.width, place.height).center();
}

// A child must not outlive the test, even when the test itself is killed by a timeout.
void dieWithParent()
{
    ::prctl(PR_SET_PDEATHSIG, SIGTERM);
}

// As a parent that blocks the termination signals across exec would start the program: a signal
// sent at once is then still pending when the program's own code first runs.
void dieWithParentTerminationBlocked()
{
    dieWithParent();
    sigset_t termination;
    sigemptyset(&termination);
    sigaddset(&termination, SIGTERM);
    sigaddset(&termination, SIGINT);
    sigprocmask(SIG_BLOCK, &termination, nullptr);
}

// Whether the signal is in one of the process's signal masks, as the kernel reports it:
// "SigCgt:" those it has a handler of its own for, "SigBlk:" those it holds off.
bool inMask(qint64 pid, const QByteArray &mask, int signal)
{
    QFile status(QString("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return false;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(mask))
            return (line.mid(mask.size()).trimmed().toULongLong(nullptr, 16) >> (signal - 1)) & 1;
    }
    return false;
}

// From what a termination signal's delay counts.
enum class SentAfter {
    ExecHeldBlocked, // exec, by a parent that blocks the signals across it
    Held, // the command holds the signals off, its first act, while Qt's libraries still load
    Handler, // the process's own handler is set
};

struct Outcome
{
    bool succeeded = false;
    QByteArray output;
    QString failure;
};

QString describe(const QString &program, const QStringList &arguments)
{
    return (QStringList{program} + arguments).join(' ');
}

void stop(QProcess &process)
{
    if (process.state() == QProcess::NotRunning)
        return;
    process.terminate();
    if (!process.waitForFinished(exitTimeoutMs)) {
        process.kill();
        process.waitForFinished(exitTimeoutMs);
    }
}

} // namespace

class TestEndToEnd : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void cleanupTestCase();

    void windowOpensAtItsDesignedSize();
    void tabAndSpacePressTheNextKey();
    void keyCases_data();
    void keyCases();
    void copyPutsTheTotalsNumberAlone_data();
    void copyPutsTheTotalsNumberAlone();
    void keypadDecimalKeyTypesTheUsersSeparator_data();
    void keypadDecimalKeyTypesTheUsersSeparator();
    void offEndsWithStatusZero();
    void frameCloseEndsWithStatusZero();
    void terminationSignalFromTheStartEndsWithStatusZero_data();
    void terminationSignalFromTheStartEndsWithStatusZero();
    void cannotOpenWindowSaysWhyInOneLine_data();
    void cannotOpenWindowSaysWhyInOneLine();

private:
    QProcessEnvironment x11Environment() const;
    Outcome run(const QString &program, const QStringList &arguments) const;
    QString startCalculator(const QString &locale = "C.UTF-8");
    QString clickKeys(const QStringList &keys);
    QStringList selectAllInEntry() const;
    QString typeIntoEntry(const QString &text);
    QString entryText(const QString &expected);
    QByteArray copiedTotal(const QByteArray &expected);
    void verifyEndsWithStatusZero();

    // Where a session keeps its sockets; Wayland insists on one, and Qt warns without one.
    QTemporaryDir runtimeDirectory;
    QProcess xvfb;
    QString display;
    QProcess calculator;
    QString calculatorWindow;
};

void TestEndToEnd::initTestCase()
{
    QVERIFY2(QFile::exists(calculatorPath), qPrintable(calculatorPath + " is not built"));
    QVERIFY2(runtimeDirectory.isValid(), qPrintable(runtimeDirectory.errorString()));
    for (const char *tool : {"Xvfb", "xdotool", "xclip"})
        QVERIFY2(!QStandardPaths::findExecutable(tool).isEmpty(),
                 qPrintable(QString(tool) + " is missing: scripts/install-deps.sh installs it"));

    // -displayfd picks a free display number and writes it once the server takes connections.
    xvfb.setChildProcessModifier(dieWithParent);
    xvfb.start("Xvfb",
               {"-displayfd", "1", "-nolisten", "tcp", "-noreset", "-screen", "0", "1024x768x24",
                "-dpi", "96"});
    QVERIFY2(xvfb.waitForStarted(toolTimeoutMs), qPrintable("Xvfb: " + xvfb.errorString()));
    const QDeadlineTimer deadline(windowTimeoutMs);
    while (!xvfb.canReadLine() && xvfb.waitForReadyRead(int(deadline.remainingTime()))) { }
    QVERIFY2(xvfb.canReadLine(),
             qPrintable("Xvfb gave no display number: " + xvfb.readAllStandardError()));
    display = ':' + QString::fromLatin1(xvfb.readLine().trimmed());
}

void TestEndToEnd::cleanup()
{
    stop(calculator);
    calculatorWindow.clear();
}

void TestEndToEnd::cleanupTestCase()
{
    stop(xvfb);
}

// As on a plain X session at 100 %, whatever desktop the tests happen to be started from.
QProcessEnvironment TestEndToEnd::x11Environment() const
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"WAYLAND_DISPLAY", "XDG_SESSION_TYPE", "QT_QPA_PLATFORM", "XAUTHORITY",
                             "QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS",
                             "QT_ENABLE_HIGHDPI_SCALING", "QT_FONT_DPI", "QT_USE_PHYSICAL_DPI"})
        environment.remove(name);
    environment.insert("DISPLAY", display);
    environment.insert("XDG_RUNTIME_DIR", runtimeDirectory.path());
    return environment;
}

Outcome TestEndToEnd::run(const QString &program, const QStringList &arguments) const
{
    QProcess process;
    process.setProcessEnvironment(x11Environment());
    process.start(program, arguments);
    const QString command = describe(program, arguments);
    if (!process.waitForStarted(toolTimeoutMs))
        return {false, {}, command + ": " + process.errorString()};
    if (!process.waitForFinished(toolTimeoutMs)) {
        stop(process);
        return {
            false, {}, command + ": no answer within " + QString::number(toolTimeoutMs) + " ms"};
    }
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return {false, process.readAllStandardOutput(),
                command + ": exit " + QString::number(process.exitCode()) + ": "
                    + process.readAllStandardError().trimmed()};
    return {true, process.readAllStandardOutput(), {}};
}

// In the locale given, whose decimal separator the program reads and writes.
QString TestEndToEnd::startCalculator(const QString &locale)
{
    QProcessEnvironment environment = x11Environment();
    environment.insert("LC_ALL", locale);
    calculator.setProcessEnvironment(environment);
    calculator.setChildProcessModifier(dieWithParent);
    calculator.start(calculatorPath, {});
    if (!calculator.waitForStarted(toolTimeoutMs))
        return calculatorPath + ": " + calculator.errorString();

    // Polled rather than `search --sync`, so a program that dies on start fails at once.
    const QStringList search{"search", "--onlyvisible", "--name", '^' + windowTitle + '$'};
    const QDeadlineTimer deadline(windowTimeoutMs);
    while (!deadline.hasExpired()) {
        if (calculator.state() != QProcess::Running)
            return "the calculator ended before its window appeared: "
                + calculator.readAllStandardError();
        const Outcome found = run("xdotool", search);
        const QStringList windows
            = QString::fromLatin1(found.output).split('\n', Qt::SkipEmptyParts);
        if (found.succeeded && windows.size() != 1)
            return "more than one window titled \"" + windowTitle + "\": " + windows.join(' ');
        if (found.succeeded) {
            calculatorWindow = windows.first();
            return {};
        }
        QThread::msleep(pollIntervalMs);
    }
    return "no window titled \"" + windowTitle + "\" within " + QString::number(windowTimeoutMs)
        + " ms";
}

QString TestEndToEnd::clickKeys(const QStringList &keys)
{
    QStringList arguments;
    for (const QString &key : keys) {
        const QPoint centre = centreOf(ControlKind::Button, key);
        arguments << "mousemove"
                  << "--window" << calculatorWindow << QString::number(centre.x())
                  << QString::number(centre.y()) << "click"
                  << "1";
    }
    const Outcome clicked = run("xdotool", arguments);
    return clicked.failure;
}

// The xdotool words that click into the entry and select all it holds; more keys may follow.
QStringList TestEndToEnd::selectAllInEntry() const
{
    const QPoint centre = centreOf(ControlKind::TextBox);
    return {"mousemove",
            "--window",
            calculatorWindow,
            QString::number(centre.x()),
            QString::number(centre.y()),
            "click",
            "1",
            "key",
            "ctrl+a"};
}

// Types the text over all the entry holds, as a user would; an empty text deletes it.
QString TestEndToEnd::typeIntoEntry(const QString &text)
{
    // The text last: xdotool takes every word after "type" for text.
    const QStringList typing
        = text.isEmpty() ? QStringList{"Delete"} : QStringList{"type", "--", text};
    return run("xdotool", selectAllInEntry() + typing).failure;
}

// Copies the entry to the clipboard and reads it back until it shows the text expected, so that
// a copy the program has not handled yet is not mistaken for the answer. Returns the last text
// read, for the caller to compare.
QString TestEndToEnd::entryText(const QString &expected)
{
    const QStringList copy = selectAllInEntry() << "ctrl+c";
    const QStringList paste{"-o", "-selection", "clipboard"};
    QString text = "(nothing could be read from the clipboard)";
    const QDeadlineTimer deadline(toolTimeoutMs);
    do {
        const Outcome copied = run("xdotool", copy);
        if (!copied.succeeded)
            return copied.failure;
        const Outcome pasted = run("xclip", paste);
        if (pasted.succeeded)
            text = QString::fromUtf8(pasted.output);
        if (text == expected)
            break;
        QThread::msleep(pollIntervalMs);
    } while (!deadline.hasExpired());
    return text;
}

// Copies the total with its menu's first item, chosen from the keyboard as the menu opens under
// the mouse, and reads the clipboard until it holds the bytes expected or the time is up.
// Returns the last bytes read.
QByteArray TestEndToEnd::copiedTotal(const QByteArray &expected)
{
    const QPoint centre = centreOf(ControlKind::Label);
    const QStringList copy{"mousemove",
                           "--window",
                           calculatorWindow,
                           QString::number(centre.x()),
                           QString::number(centre.y()),
                           "click",
                           "3",
                           "sleep",
                           "0.3",
                           "key",
                           "Down",
                           "Return"};
    const Outcome copied = run("xdotool", copy);
    if (!copied.succeeded)
        return copied.failure.toUtf8();
    QByteArray bytes = "(nothing could be read from the clipboard)";
    const QDeadlineTimer deadline(toolTimeoutMs);
    do {
        const Outcome pasted = run("xclip", {"-o", "-selection", "clipboard"});
        if (pasted.succeeded)
            bytes = pasted.output;
        if (bytes == expected)
            break;
        QThread::msleep(pollIntervalMs);
    } while (!deadline.hasExpired());
    return bytes;
}

// Last in a test, as its checks end the test.
void TestEndToEnd::verifyEndsWithStatusZero()
{
    QVERIFY2(calculator.waitForFinished(exitTimeoutMs),
             qPrintable("still running after " + QString::number(exitTimeoutMs) + " ms"));
    QVERIFY2(calculator.exitStatus() == QProcess::NormalExit,
             qPrintable("ended by a signal: " + calculator.readAllStandardError()));
    QCOMPARE(calculator.exitCode(), 0);
}

void TestEndToEnd::windowOpensAtItsDesignedSize()
{
    VERIFY_STEP(startCalculator());

    // With no window manager there is no frame: the window's geometry is its client area.
    const Outcome geometry = run("xdotool", {"getwindowgeometry", "--shell", calculatorWindow});
    QVERIFY2(geometry.succeeded, qPrintable(geometry.failure));
    const QStringList lines = QString::fromLatin1(geometry.output).split('\n');
    const addcalc::runtime::Place client = clientPlaceOf(calculatorDesign(), 96, 96);
    const int width = client.width;
    const int height = client.height;
    QVERIFY2(lines.contains("WIDTH=" + QString::number(width)), geometry.output.constData());
    QVERIFY2(lines.contains("HEIGHT=" + QString::number(height)), geometry.output.constData());
}

void TestEndToEnd::tabAndSpacePressTheNextKey()
{
    VERIFY_STEP(startCalculator());

    // While "0" holds the focus, as it does at start: Tab moves it to "1", Space presses it.
    const Outcome keyed
        = run("xdotool", {"windowfocus", "--sync", calculatorWindow, "key", "Tab", "space"});
    QVERIFY2(keyed.succeeded, qPrintable(keyed.failure));
    QCOMPARE(entryText("1"), QString("1"));
}

void TestEndToEnd::keyCases_data()
{
    addKeyCaseRows();
}

// Each case on the program as it starts, in a locale with the case's separator. A fresh program
// holds nothing on the clipboard, so a text read back is this case's.
void TestEndToEnd::keyCases()
{
    FETCH_KEY_CASE("end_to_end");

    VERIFY_STEP(startCalculator(keyCase.separator == "," ? "de_DE.UTF-8" : "C.UTF-8"));
    for (const KeyStep &step : keyCase.steps)
        VERIFY_STEP(step.typed ? typeIntoEntry(step.text) : clickKeys({step.text}));
    QCOMPARE(entryText(keyCase.entry), keyCase.entry);
}

void TestEndToEnd::copyPutsTheTotalsNumberAlone_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QByteArray>("copied");

    // clang-format off
    QTest::newRow("12")                          << "C.UTF-8"     << "12"      << QByteArray("12");
    QTest::newRow("no grouping")                 << "C.UTF-8"     << "1234567" << QByteArray("1234567");
    QTest::newRow("the user's separator")        << "de_DE.UTF-8" << "2,5"     << QByteArray("2,5");
    QTest::newRow("an exponent and a minus")     << "C.UTF-8"     << "-1e20"   << QByteArray("-1E+20");
    // clang-format on
}

// "Copy" on the total puts its number on the clipboard, byte for byte as the label shows it after
// "Total: ".
void TestEndToEnd::copyPutsTheTotalsNumberAlone()
{
    QFETCH(QString, locale);
    QFETCH(QString, typed);
    QFETCH(QByteArray, copied);

    VERIFY_STEP(startCalculator(locale));
    if (typed == "12")
        VERIFY_STEP(clickKeys({"1", "2"}));
    else
        VERIFY_STEP(typeIntoEntry(typed));
    VERIFY_STEP(clickKeys({"+"}));
    QCOMPARE(copiedTotal(copied), copied);
}

void TestEndToEnd::keypadDecimalKeyTypesTheUsersSeparator_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("entry");

    // The server's keyboard is a US one, whose keypad key says ".".
    // clang-format off
    QTest::newRow("German settings, keypad")     << "de_DE.UTF-8" << "KP_Decimal" << "2,5";
    QTest::newRow("German settings, main point") << "de_DE.UTF-8" << "period"     << "2.5";
    QTest::newRow("German settings, main comma") << "de_DE.UTF-8" << "comma"      << "2,5";
    QTest::newRow("English settings, keypad")    << "C.UTF-8"     << "KP_Decimal" << "2.5";
    // clang-format on
}

// "2", the key, "5" typed into the entry, then "+".
void TestEndToEnd::keypadDecimalKeyTypesTheUsersSeparator()
{
    QFETCH(QString, locale);
    QFETCH(QString, key);
    QFETCH(QString, entry);

    VERIFY_STEP(startCalculator(locale));
    const Outcome typed = run("xdotool", selectAllInEntry() << "2" << key << "5");
    QVERIFY2(typed.succeeded, qPrintable(typed.failure));
    QCOMPARE(entryText(entry), entry);
    if (entry.contains(locale == "C.UTF-8" ? '.' : ',')) {
        VERIFY_STEP(clickKeys({"+"}));
        QCOMPARE(copiedTotal(entry.toUtf8()), entry.toUtf8());
    }
}

void TestEndToEnd::offEndsWithStatusZero()
{
    VERIFY_STEP(startCalculator());
    VERIFY_STEP(clickKeys({"Off"}));
    verifyEndsWithStatusZero();
}

void TestEndToEnd::frameCloseEndsWithStatusZero()
{
    VERIFY_STEP(startCalculator());
    const Outcome closed = run(sendWmDeletePath, {calculatorWindow});
    QVERIFY2(closed.succeeded, qPrintable(closed.failure));
    verifyEndsWithStatusZero();
}

void TestEndToEnd::terminationSignalFromTheStartEndsWithStatusZero_data()
{
    QTest::addColumn<int>("signal");
    QTest::addColumn<SentAfter>("after");
    QTest::addColumn<int>("delayMs");

    // Until a program's first instruction nothing in it can keep a signal from ending it, and the
    // kernel and the dynamic loader take a few milliseconds to get there, many more on a busy
    // machine; so the rows after exec count from the moment the command holds the signals off.
    // Qt's libraries take longer than these rows to load, so they still show a program that sets
    // its handler only in main().
    for (const auto &[name, signal] :
         {std::pair{"SIGTERM", SIGTERM}, std::pair{"SIGINT", SIGINT}}) {
        QTest::addRow("%s at exec, held across it", name)
            << signal << SentAfter::ExecHeldBlocked << 0;
        for (int ms : {0, 10, 20, 45})
            QTest::addRow("%s %d ms after the command holds it", name, ms)
                << signal << SentAfter::Held << ms;
        for (int ms : {0, 5, 20, 45})
            QTest::addRow("%s %d ms after the handler", name, ms)
                << signal << SentAfter::Handler << ms;
    }
}

// From the moment the program runs, while Qt's libraries are still being loaded and before it
// even connects to the display, a termination signal ends it the clean way.
void TestEndToEnd::terminationSignalFromTheStartEndsWithStatusZero()
{
    QFETCH(int, signal);
    QFETCH(SentAfter, after);
    QFETCH(int, delayMs);

    calculator.setProcessEnvironment(x11Environment());
    calculator.setChildProcessModifier(
        after == SentAfter::ExecHeldBlocked ? dieWithParentTerminationBlocked : dieWithParent);
    calculator.start(calculatorPath, {});
    QVERIFY2(calculator.waitForStarted(toolTimeoutMs), qPrintable(calculator.errorString()));
    const qint64 pid = calculator.processId();
    if (after != SentAfter::ExecHeldBlocked) {
        const QByteArray mask = after == SentAfter::Held ? "SigBlk:" : "SigCgt:";
        const QDeadlineTimer deadline(windowTimeoutMs);
        while (!inMask(pid, mask, signal) && !deadline.hasExpired())
            QThread::usleep(100);
        QVERIFY2(inMask(pid, mask, signal),
                 after == SentAfter::Held ? "the command never held the signal off"
                                          : "the calculator never set up its handler");
    }
    QThread::msleep(delayMs);
    ::kill(pid_t(pid), signal);
    verifyEndsWithStatusZero();
}

void TestEndToEnd::cannotOpenWindowSaysWhyInOneLine_data()
{
    QTest::addColumn<QStringList>("settings");
    QTest::addColumn<QString>("reason");

    // A display number that no server on this machine has claimed.
    int deadDisplay = 99;
    while (QFile::exists(QString("/tmp/.X%1-lock").arg(deadDisplay))
           || QFile::exists(QString("/tmp/.X11-unix/X%1").arg(deadDisplay)))
        ++deadDisplay;
    const QString dead = ':' + QString::number(deadDisplay);

    // Devices that are not there, named outright, so no machine's real framebuffer or graphics
    // card is ever opened.
    const QString framebuffer = runtimeDirectory.filePath("no-framebuffer");
    const QString drmDevice = runtimeDirectory.filePath("no-drm-device");
    QFile kmsConfig(runtimeDirectory.filePath("kms.json"));
    QVERIFY(kmsConfig.open(QIODevice::WriteOnly));
    kmsConfig.write(QString(R"({"device": "%1"})").arg(drmDevice).toUtf8());
    kmsConfig.close();

    const QString shown = "DISPLAY=" + display;
    // clang-format off
    QTest::newRow("nothing set")                            << QStringList{}                                                  << "could not connect to display";
    QTest::newRow("dead X display")                         << QStringList{"DISPLAY=" + dead}                                 << "could not connect to display " + dead;
    QTest::newRow("Wayland session without its compositor") << QStringList{"XDG_SESSION_TYPE=wayland", "WAYLAND_DISPLAY=addcalc-no-compositor"} << "Failed to create wl_display";
    QTest::newRow("platform that does not exist")           << QStringList{shown, "QT_QPA_PLATFORM=nonexistent"}              << R"(platform plugin "nonexistent")";
    QTest::newRow("framebuffer that is not there")          << QStringList{shown, "QT_QPA_PLATFORM=linuxfb:fb=" + framebuffer} << "Failed to open framebuffer " + framebuffer;
    QTest::newRow("EGL on a card that is not there")        << QStringList{shown, "QT_QPA_PLATFORM=eglfs", "QT_QPA_EGLFS_KMS_CONFIG=" + kmsConfig.fileName()} << "Could not open DRM device " + drmDevice;
    // clang-format on
}

void TestEndToEnd::cannotOpenWindowSaysWhyInOneLine()
{
    QFETCH(QStringList, settings);
    QFETCH(QString, reason);

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "XDG_SESSION_TYPE", "QT_QPA_PLATFORM"})
        environment.remove(name);
    environment.insert("XDG_RUNTIME_DIR", runtimeDirectory.path());
    for (const QString &setting : settings)
        environment.insert(setting.section('=', 0, 0), setting.section('=', 1));

    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(calculatorPath, {});
    QVERIFY2(process.waitForFinished(exitTimeoutMs), "the calculator did not end by itself");
    const QString errors = QString::fromUtf8(process.readAllStandardError());
    QVERIFY2(process.exitStatus() == QProcess::NormalExit,
             qPrintable("ended by a signal: " + errors));
    QCOMPARE(process.exitCode(), 1);
    QVERIFY2(errors.count('\n') == 1 && errors.endsWith('\n'),
             qPrintable("expected one line on standard error, got: " + errors));
    QVERIFY2(errors.startsWith("addition-calculator: cannot open a window: ")
                 && errors.contains(reason),
             qPrintable("expected the toolkit's reason \"" + reason + "\", got: " + errors));
    // Qt's advice to reinstall does not fit a missing display.
    QVERIFY2(!errors.contains("Reinstalling"), qPrintable(errors));
    QCOMPARE(process.readAllStandardOutput(), QByteArray());
}

QTEST_GUILESS_MAIN(TestEndToEnd)
#include "tst_end_to_end.moc"
