// SPDX-License-Identifier: MIT
// The real executable's answers to its command line, run with no display at all: what it prints,
// and its exit status.
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Both paths come from preprocessor definitions, so every test runs whichever executable the build
// names and expects exactly the version it names.
const QString calculatorPath = QStringLiteral(CALCULATOR_EXECUTABLE);
const QString version = QStringLiteral(CALCULATOR_VERSION);

// No display to reach, and a language chosen on purpose.
QProcessEnvironment environment(const QString &locale)
{
    // Starting from the whole system environment keeps PATH and the rest. Removing the display
    // variables and QT_QPA_PLATFORM leaves the program nothing to draw on, and removing LANGUAGE
    // and LANG leaves LC_ALL alone to choose the language.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "LANGUAGE", "LANG"})
        environment.remove(name);
    // LC_ALL overrides every other locale variable, so "de_DE.UTF-8" gives the German help and
    // errors that the rows expect.
    environment.insert("LC_ALL", locale);
    return environment;
}

} // namespace

// Each test starts the executable in a fresh QProcess and judges it only from the outside: its
// exit status, exit code, standard output and standard error.
class TestCommandLine : public QObject
{
    Q_OBJECT

private slots:
    void answersWithoutADisplay_data();
    void answersWithoutADisplay();
    void answerThatCannotBeWrittenFails_data();
    void answerThatCannotBeWrittenFails();
    void qtOptionsOpenTheWindow_data();
    void qtOptionsOpenTheWindow();
    void launcherWithoutTheProgramSaysWhy();
};

void TestCommandLine::answersWithoutADisplay_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("locale");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("firstLine");
    QTest::addColumn<QString>("errors");

    // The unknown option is named without any "=value": "--total=5" is reported as '--total'.
    const QString unknown
        = "addition-calculator: unknown option '%1'; try 'addition-calculator --help'\n";
    // clang-format off
    QTest::newRow("--version")          << QStringList{"--version"}     << "C.UTF-8"     << 0 << "addition-calculator " + version + "\n" << "";
    QTest::newRow("-v")                 << QStringList{"-v"}            << "C.UTF-8"     << 0 << "addition-calculator " + version + "\n" << "";
    QTest::newRow("--help")             << QStringList{"--help"}        << "C.UTF-8"     << 0 << "Usage: addition-calculator [option]\n" << "";
    // "-style" takes "Fusion" as its value, so "-h" is still read as the program's own option and
    // answered.
    QTest::newRow("-h after a Qt one")  << QStringList{"-style", "Fusion", "-h"} << "C.UTF-8" << 0 << "Usage: addition-calculator [option]\n" << "";
    QTest::newRow("--help in German")   << QStringList{"--help"}        << "de_DE.UTF-8" << 0 << "Aufruf: addition-calculator [Option]\n" << "";
    // The French text puts a no-break space before the colon, so a plain space would not match.
    QTest::newRow("--help in French")   << QStringList{"--help"}        << "fr_FR.UTF-8" << 0 << "Utilisation\u00a0: addition-calculator [option]\n" << "";
    QTest::newRow("--help in Spanish")  << QStringList{"--help"}        << "es_ES.UTF-8" << 0 << "Uso: addition-calculator [opción]\n" << "";
    // Usage errors exit with status 2 and print nothing on standard output; the empty firstLine
    // checks that.
    QTest::newRow("unknown long")       << QStringList{"--frobnicate"}  << "C.UTF-8"     << 2 << "" << unknown.arg("--frobnicate");
    QTest::newRow("unknown with value") << QStringList{"--total=5"}     << "C.UTF-8"     << 2 << "" << unknown.arg("--total");
    QTest::newRow("unknown short")      << QStringList{"-x"}            << "C.UTF-8"     << 2 << "" << unknown.arg("-x");
    // An unknown option fails the whole command line even after --help, so no help is printed.
    QTest::newRow("unknown after help") << QStringList{"--help", "--x"} << "C.UTF-8"     << 2 << "" << unknown.arg("--x");
    QTest::newRow("unknown in German")  << QStringList{"--x"}           << "de_DE.UTF-8" << 2 << "" << "addition-calculator: unbekannte Option „--x“; siehe „addition-calculator --help“\n";
    QTest::newRow("an argument")        << QStringList{"sums.txt"}      << "C.UTF-8"     << 2 << "" << "addition-calculator: unexpected argument 'sums.txt'; try 'addition-calculator --help'\n";
    // Qt's own words, from its translations.
    QTest::newRow("no value")           << QStringList{"-style"}        << "C.UTF-8"     << 2 << "" << "addition-calculator: Missing value after '-style'.\n";
    QTest::newRow("no value in German") << QStringList{"-style"}        << "de_DE.UTF-8" << 2 << "" << "addition-calculator: Nach '-style' fehlt der Wert.\n";
    QTest::newRow("no value in Japanese") << QStringList{"-style"}      << "ja_JP.UTF-8" << 2 << "" << "addition-calculator: '-style' の後の値が欠けています。\n";
    // clang-format on
}

void TestCommandLine::answersWithoutADisplay()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, locale);
    QFETCH(int, status);
    QFETCH(QString, firstLine);
    QFETCH(QString, errors);

    QProcess program;
    program.setProcessEnvironment(environment(locale));
    program.start(calculatorPath, arguments);
    // The ten-second limit turns a program that hangs into a failure instead of a stuck test.
    QVERIFY(program.waitForFinished(10000));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), status);
    // The help goes on after its first line; the rest of it is the translators' to word.
    const QString printed = QString::fromUtf8(program.readAllStandardOutput());
    // The section holds the first line with its '\n'. With empty output the section is "", which
    // is what the error rows expect.
    QCOMPARE(printed.section('\n', 0, 0, QString::SectionIncludeTrailingSep), firstLine);
    QCOMPARE(QString::fromUtf8(program.readAllStandardError()), errors);
}

void TestCommandLine::answerThatCannotBeWrittenFails_data()
{
    QTest::addColumn<QString>("option");

    QTest::newRow("--help") << "--help";
    QTest::newRow("--version") << "--version";
}

// A script that asks for the version and gets nothing is told so.
void TestCommandLine::answerThatCannotBeWrittenFails()
{
    QFETCH(QString, option);

    QProcess program;
    program.setProcessEnvironment(environment("C.UTF-8"));
    // Every write to /dev/full fails with ENOSPC, so the program has to notice the failed write
    // and exit 1 rather than 0.
    program.setStandardOutputFile("/dev/full");
    program.start(calculatorPath, {option});
    QVERIFY(program.waitForFinished(10000));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 1);
    QCOMPARE(QString::fromUtf8(program.readAllStandardError()),
             "addition-calculator: cannot write to standard output: No space left on device\n");
}

void TestCommandLine::qtOptionsOpenTheWindow_data()
{
    QTest::addColumn<QStringList>("arguments");

    // clang-format off
    QTest::newRow("-platform")             << QStringList{"-platform", "offscreen"};
    // The two-dash spelling of a Qt option is taken just like the one-dash one.
    QTest::newRow("--platform")            << QStringList{"--platform", "offscreen"};
    QTest::newRow("style, reverse, title") << QStringList{"-platform", "offscreen", "-style", "Fusion", "-reverse", "-qwindowtitle", "Sums"};
    QTest::newRow("-testability")          << QStringList{"-platform", "offscreen", "-testability"};
    // clang-format on
}

// Qt takes its own options and the window opens; the program runs until it is told to end.
void TestCommandLine::qtOptionsOpenTheWindow()
{
    QFETCH(QStringList, arguments);

    QProcess program;
    program.setProcessEnvironment(environment("C.UTF-8"));
    program.start(calculatorPath, arguments);
    QVERIFY(program.waitForStarted());
    // If the program is still running after 1.5 s, its window has opened. If it ended sooner, its
    // standard error becomes the failure message.
    QVERIFY2(!program.waitForFinished(1500), program.readAllStandardError().constData());
    // terminate() sends SIGTERM, and the program is expected to end cleanly with code 0.
    program.terminate();
    QVERIFY(program.waitForFinished(5000));
    QCOMPARE(program.exitCode(), 0);
}

// The launcher looks for the program beside its own file only, so a copy of it alone finds none.
void TestCommandLine::launcherWithoutTheProgramSaysWhy()
{
    // The folder and the copy inside it are removed when the test returns.
    const QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString launcher = folder.filePath("addition-calculator");
    // Only the launcher is copied, so no "addition-calculator-qt" stands beside it.
    QVERIFY(QFile::copy(calculatorPath, launcher));

    QProcess program;
    program.setProcessEnvironment(environment("C.UTF-8"));
    program.start(launcher, {"--version"});
    QVERIFY(program.waitForFinished(10000));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 1);
    QCOMPARE(program.readAllStandardOutput(), QByteArray());
    // The expected path is the temporary folder's own file, which shows the launcher searched only
    // beside itself.
    QCOMPARE(QString::fromUtf8(program.readAllStandardError()),
             "addition-calculator: cannot start " + folder.filePath("addition-calculator-qt")
                 + ": No such file or directory\n");
}

// No QApplication is created in the test process, since it only starts and reads child processes.
QTEST_APPLESS_MAIN(TestCommandLine)

#include "tst_command_line.moc"
