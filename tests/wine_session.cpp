// SPDX-License-Identifier: MIT
// Wine, Xvfb and the driver for the Wine tests, one session for the whole run.
#include "wine_session.h"

#include <QDeadlineTimer>
#include <QFile>

#include <csignal>
#include <sys/prctl.h>

namespace {

constexpr int toolTimeoutMs = 60000;
constexpr int answerTimeoutMs = 30000;
constexpr int exitTimeoutMs = 10000;

const QString driverProgram = QStringLiteral(WINE_DRIVER);

// Runs in each child between fork and exec, so the kernel sends it SIGTERM when the parent thread
// dies; Xvfb, the server, the driver and the program then do not outlive a crashed test run.
void dieWithParent()
{
    ::prctl(PR_SET_PDEATHSIG, SIGTERM);
}

// A process that has already ended is left alone; otherwise it is killed, with a wait of at most
// exitTimeoutMs for it to finish.
void end(QProcess &process)
{
    if (process.state() == QProcess::NotRunning)
        return;
    process.kill();
    process.waitForFinished(exitTimeoutMs);
}

} // namespace

// Splits on single spaces and skips empty pieces, so "OK  Cancel" gives "click OK" and "click
// Cancel"; a caption can therefore never contain a space.
QStringList clicks(const QString &captions)
{
    QStringList commands;
    for (const QString &caption : captions.split(' ', Qt::SkipEmptyParts))
        commands << "click " + caption;
    return commands;
}

QString windowsArch()
{
    return qEnvironmentVariable("WINDOWS_ARCH");
}

QString windowsProgram()
{
    // Any value other than "x86" picks the x64 build; ready() rejects values other than "x64" and
    // "x86".
    return windowsArch() == "x86" ? QStringLiteral(WINDOWS_X86_PROGRAM)
                                  : QStringLiteral(WINDOWS_X64_PROGRAM);
}

WineSession::WineSession() :
    wine64(qEnvironmentVariable("WINE64")),
    wineserver(qEnvironmentVariable("WINESERVER")),
    testFolder(qEnvironmentVariable("WINE_TEST_FOLDER"))
{
}

// Returns an empty string when everything is in place, or else the first problem found, checked in
// this order: variables, built files, prefix.
QString WineSession::ready() const
{
    if (wine64.isEmpty() || wineserver.isEmpty() || testFolder.isEmpty()
        || (windowsArch() != "x64" && windowsArch() != "x86"))
        return "WINDOWS_ARCH, WINE64, WINESERVER and WINE_TEST_FOLDER name the program and its "
               "Wine: ctest sets them";
    for (const QString &file : {windowsProgram(), driverProgram})
        if (!QFile::exists(file))
            return file + " is not built: make windows builds it";
    if (!QFile::exists(testFolder + "/prefix/system.reg"))
        return "no Wine prefix in " + testFolder + ": the wine_prefix test makes it";
    return {};
}

QProcessEnvironment WineSession::environment() const
{
    // The host's Wayland display, X authority and language are dropped, so Wine sees only the Xvfb
    // display and the settings set below.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"WAYLAND_DISPLAY", "XAUTHORITY", "LANG", "LANGUAGE"})
        environment.remove(name);
    // display is only set by start(), so an environment made before that carries an empty DISPLAY.
    environment.insert("DISPLAY", display);
    environment.insert("HOME", testFolder + "/home");
    environment.insert("WINEPREFIX", testFolder + "/prefix");
    // Quiet, but for Wine's note of each call to the annotation service, which it drops
    // (wine_annotations.h).
    environment.insert("WINEDEBUG", "-all,fixme+oleacc");
    environment.insert("WINEDLLOVERRIDES", "winemenubuilder.exe=d;mscoree=d;mshtml=d");
    // English settings, whatever the machine's: a test that wants others sets them itself.
    environment.insert("LC_ALL", "C.UTF-8");
    return environment;
}

QString WineSession::start()
{
    xvfb.setChildProcessModifier(dieWithParent);
    // With -displayfd 1, Xvfb chooses a free display itself and writes its number as one line on
    // standard output.
    xvfb.start("Xvfb",
               {"-displayfd", "1", "-nolisten", "tcp", "-noreset", "-screen", "0", "1024x768x24",
                "-dpi", "96"});
    if (!xvfb.waitForStarted(exitTimeoutMs))
        return "Xvfb: " + xvfb.errorString();
    const QDeadlineTimer deadline(exitTimeoutMs);
    // Each wait gets only the time left on one shared deadline, so a line that arrives in pieces
    // still costs at most exitTimeoutMs in all.
    while (!xvfb.canReadLine() && xvfb.waitForReadyRead(int(deadline.remainingTime()))) { }
    if (!xvfb.canReadLine())
        return "Xvfb gave no display number: " + xvfb.readAllStandardError();
    // A line "99\n" becomes ":99".
    display = ':' + QString::fromLatin1(xvfb.readLine().trimmed());

    // One server for the whole run, so that each program starts without waiting for one.
    server.setProcessEnvironment(environment());
    server.setChildProcessModifier(dieWithParent);
    // With --persistent the server stays up when no Wine process is left; stop() ends it with
    // --kill.
    server.start(wineserver, {"--foreground", "--persistent"});
    if (!server.waitForStarted(exitTimeoutMs))
        return server.errorString();

    driver.setProcessEnvironment(environment());
    driver.setChildProcessModifier(dieWithParent);
    driver.start(wine64, {driverProgram});
    if (!driver.waitForStarted(exitTimeoutMs))
        return driver.errorString();
    return {};
}

void WineSession::stop()
{
    end(program);
    // The driver first gets end of input and is killed only if it has not ended within
    // exitTimeoutMs.
    driver.closeWriteChannel();
    if (!driver.waitForFinished(exitTimeoutMs))
        end(driver);
    // Ends every process of the prefix, Wine's own services included, and then the server.
    QProcess kill;
    kill.setProcessEnvironment(environment());
    kill.start(wineserver, {"--kill"});
    kill.waitForFinished(exitTimeoutMs);
    // The server should have ended after --kill; it is killed if it is still running.
    if (!server.waitForFinished(exitTimeoutMs))
        end(server);
    // Xvfb goes last, after every Wine process that drew on its display.
    end(xvfb);
}

// All three out-pointers must be valid; they are written only when the tool ended normally, and
// they are left untouched on a timeout or a crash.
QString WineSession::execute(const QStringList &arguments, int *status, QString *output,
                             QString *errors)
{
    QProcess process;
    process.setProcessEnvironment(environment());
    process.start(wine64, arguments);
    const QString command = arguments.join(' ');
    if (!process.waitForFinished(toolTimeoutMs)) {
        end(process);
        return command + ": no end within " + QString::number(toolTimeoutMs) + " ms";
    }
    if (process.exitStatus() != QProcess::NormalExit)
        return command + ": crashed";
    *status = process.exitCode();
    *output = QString::fromUtf8(process.readAllStandardOutput()).trimmed();
    *errors = QString::fromUtf8(process.readAllStandardError()).trimmed();
    return {};
}

// A non-zero exit is not a failure here: the caller judges the exit code itself.
QString WineSession::runForStatus(const QStringList &arguments, int *status)
{
    QString output;
    QString errors;
    return execute(arguments, status, &output, &errors);
}

// output may be null. A non-zero exit becomes a failure that quotes the tool's trimmed standard
// error.
QString WineSession::run(const QStringList &arguments, QString *output)
{
    int status = 0;
    QString standardOutput;
    QString errors;
    if (QString failure = execute(arguments, &status, &standardOutput, &errors); !failure.isEmpty())
        return failure;
    if (status != 0)
        return arguments.join(' ') + ": exit " + QString::number(status) + ": " + errors;
    if (output)
        *output = standardOutput;
    return {};
}

QString WineSession::unixPath(const QString &windowsPath, QString *path)
{
    // On success, path receives the trimmed output of winepath.
    return run({"winepath", "--unix", windowsPath}, path);
}

QString WineSession::startProgram(const QString &path, const QStringList &arguments,
                                  const QString &locale)
{
    QProcessEnvironment userEnvironment = environment();
    // The locale overrides LC_ALL for this program only; the driver and tools keep C.UTF-8.
    if (!locale.isEmpty())
        userEnvironment.insert("LC_ALL", locale);
    // program is the process whose standard error WineAnnotations reads; start() sets up the
    // driver that ask() talks to.
    program.setProcessEnvironment(userEnvironment);
    program.setChildProcessModifier(dieWithParent);
    program.start(wine64, QStringList{path} + arguments);
    if (!program.waitForStarted(exitTimeoutMs))
        return path + ": " + program.errorString();
    return ask("window");
}

QString WineSession::ask(const QString &command, QString *answer)
{
    // Each command goes out as one line, and each reply is one line: "ok", optionally followed by
    // a space and the answer; any other line is an error.
    driver.write(command.toUtf8() + '\n');
    const QDeadlineTimer deadline(answerTimeoutMs);
    while (!driver.canReadLine() && driver.waitForReadyRead(int(deadline.remainingTime()))) { }
    if (!driver.canReadLine())
        return command + ": no answer from the driver: " + driver.readAllStandardError();
    // chopped(1) drops the newline. mid(3) skips "ok ", so "ok 1A2B" gives "1A2B", and a bare "ok"
    // gives an empty answer.
    const QString line = QString::fromUtf8(driver.readLine()).chopped(1);
    if (!line.startsWith("ok"))
        return command + ": " + line;
    if (answer)
        *answer = line.mid(3);
    return {};
}

QString WineSession::askAll(const QStringList &commands)
{
    // Stops at the first failure; later commands are never sent.
    for (const QString &command : commands)
        if (QString failure = ask(command); !failure.isEmpty())
            return failure;
    return {};
}

QString WineSession::expect(const QString &command, const QString &expected)
{
    QString answer;
    if (QString failure = ask(command, &answer); !failure.isEmpty())
        return failure;
    // The comparison is exact and case-sensitive.
    if (answer != expected)
        return command + ": \"" + answer + "\", expected \"" + expected + "\"";
    return {};
}
