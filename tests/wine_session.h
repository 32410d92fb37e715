// SPDX-License-Identifier: MIT
#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

// The Windows program under test, "x64" or "x86", as the test's environment names it
// (WINDOWS_ARCH), and its .exe.
QString windowsArch();
QString windowsProgram();

// Wine in an X server and a Wine prefix of the tests' own, with one Wine server for the whole run
// and the driver (tests/wine/wine_driver.cpp) that clicks, types and reads windows inside it. The
// Wine is the one the test's environment names (WINE64, WINESERVER, and WINE_TEST_FOLDER for the
// prefix), so one test drives the 64-bit program in the host's Wine and the 32-bit one in a Wine
// of its own. Each call returns what went wrong, or nothing.
class WineSession
{
public:
    WineSession();

    // Whether the prefix is there, the driver built and the environment set, or what is missing.
    QString ready() const;

    QString start();
    void stop();

    QProcessEnvironment environment() const;
    // Runs a Wine program to its end and expects status 0; its output, trimmed, in output.
    QString run(const QStringList &arguments, QString *output = nullptr);
    // Runs a Wine program to its end; its status in status.
    QString runForStatus(const QStringList &arguments, int *status);
    // Starts a window program and waits for its window; with a locale, such as "de_DE.UTF-8",
    // for a user of that language.
    QString startProgram(const QString &program, const QStringList &arguments = {},
                         const QString &locale = {});
    QString ask(const QString &command, QString *answer = nullptr);
    QString askAll(const QStringList &commands);
    QString expect(const QString &command, const QString &expected);
    // The Unix path of a Windows one.
    QString unixPath(const QString &windowsPath, QString *path);

    QProcess program;

private:
    QString execute(const QStringList &arguments, int *status, QString *output, QString *errors);

    const QString wine64;
    const QString wineserver;
    const QString testFolder;
    QProcess xvfb;
    QString display;
    QProcess server;
    QProcess driver;
};

// "1 2 3 +" clicks the four keys in turn.
QStringList clicks(const QString &captions);
