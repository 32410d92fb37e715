// SPDX-License-Identifier: MIT
// The Windows packages under Wine, each installer run with msiexec as an administrator would run
// it: installed, started from its shortcut and removed; another build of the same version, a later
// version and an earlier one meeting the installed one; the 32- and 64-bit packages side by side;
// and a Windows too old for the program. After each, nothing of the program may be left, in the
// file system or in the registry. And the .zip, unpacked and run. The package under test is the
// one of the program the test's environment names, the other one its neighbour.
#include "verify_step.h"
#include "wine_session.h"

#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {

struct Package
{
    QString installer;
    // The same package as another build of the same version, and as the next version.
    QString rebuiltInstaller;
    QString laterInstaller;
    QString zip;
    // The name in the installed programs, which is also the shortcut's.
    QString name;
    QString folder;
    // The view of the registry that holds its entry in the installed programs: a 32-bit package's
    // is in the 32-bit one, as on 64-bit Windows.
    QString registryView;
};

const Package x64{QStringLiteral(WINDOWS_X64_INSTALLER),
                  QStringLiteral(WINDOWS_X64_REBUILT_INSTALLER),
                  QStringLiteral(WINDOWS_X64_LATER_INSTALLER),
                  QStringLiteral(WINDOWS_X64_ZIP),
                  QStringLiteral("Addition Calculator"),
                  QStringLiteral("C:\\Program Files\\Addition Calculator"),
                  QStringLiteral("/reg:64")};
const Package x86{QStringLiteral(WINDOWS_X86_INSTALLER),
                  QStringLiteral(WINDOWS_X86_REBUILT_INSTALLER),
                  QStringLiteral(WINDOWS_X86_LATER_INSTALLER),
                  QStringLiteral(WINDOWS_X86_ZIP),
                  QStringLiteral("Addition Calculator (32-bit)"),
                  QStringLiteral("C:\\Program Files (x86)\\Addition Calculator"),
                  QStringLiteral("/reg:32")};
const Package &tested = windowsArch() == "x86" ? x86 : x64;
const Package &neighbour = windowsArch() == "x86" ? x64 : x86;

const QString uninstallKey
    = QStringLiteral("HKLM\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\");
const QString windowsVersionKeys[] = {
    QStringLiteral("HKLM\\Software\\Microsoft\\Windows NT\\CurrentVersion"),
    QStringLiteral("HKLM\\Software\\Wow6432Node\\Microsoft\\Windows NT\\CurrentVersion"),
};

} // namespace

class TestWineInstaller : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void cleanupTestCase();

    void installsStartsAndRemoves();
    void anotherBuildOfTheSameVersionReplacesIt();
    void aLaterVersionReplacesItAndIsNotReplacedByIt();
    void bothProcessorsInstallSideBySide();
    void refusesWindowsBefore10Version1607();
    void zipUnpacksAndRuns();

private:
    QString install(const QString &installer);
    QString uninstall(const QString &productOrInstaller);
    QString installed(QMap<QString, QString> *codesByName);
    QString registryValue(const QString &key, const QString &name, QString *value,
                          const QString &view = "/reg:64");
    QString setWindowsBuild(const QString &build);
    QString shortcutOf(const Package &package);
    QString expectFile(const QString &windowsPath, bool wanted);
    QString expectNothingLeft();

    WineSession wine;
    QString appData;
    QString windowsBuild;
};

void TestWineInstaller::initTestCase()
{
    VERIFY_STEP(wine.ready());
    VERIFY_STEP(wine.start());
    VERIFY_STEP(wine.run({"cmd", "/c", "echo %APPDATA%"}, &appData));
    VERIFY_STEP(registryValue(windowsVersionKeys[0], "CurrentBuildNumber", &windowsBuild));
}

void TestWineInstaller::cleanup()
{
    if (wine.program.state() != QProcess::NotRunning) {
        wine.program.kill();
        wine.program.waitForFinished();
    }
    // A program that a failed test left running holds its files, and msiexec would leave them
    // behind; it may be long gone already, so taskkill's status says nothing.
    int status = 0;
    QCOMPARE(wine.runForStatus({"taskkill", "/f", "/im", "addition-calculator.exe"}, &status),
             QString());
    // Whatever a failed test left installed goes, so that the next one starts from nothing.
    QMap<QString, QString> products;
    QCOMPARE(installed(&products), QString());
    for (const QString &code : std::as_const(products))
        QCOMPARE(uninstall(code), QString());
    QCOMPARE(setWindowsBuild(windowsBuild), QString());
}

void TestWineInstaller::cleanupTestCase()
{
    wine.stop();
}

QString TestWineInstaller::install(const QString &installer)
{
    return wine.run({"msiexec", "/i", installer, "/qn"});
}

QString TestWineInstaller::uninstall(const QString &productOrInstaller)
{
    return wine.run({"msiexec", "/x", productOrInstaller, "/qn"});
}

// The installed programs of this project, by name, each with its product code.
QString TestWineInstaller::installed(QMap<QString, QString> *codesByName)
{
    QString list;
    if (QString failure = wine.run({"uninstaller", "--list"}, &list); !failure.isEmpty())
        return failure;
    codesByName->clear();
    static const QRegularExpression entry(QStringLiteral("^(\\{[0-9A-F-]+\\})\\|\\|\\|(.*)$"),
                                          QRegularExpression::MultilineOption);
    for (const QRegularExpressionMatch &match : entry.globalMatch(list)) {
        const QString name = match.captured(2).trimmed();
        if (name.startsWith("Addition Calculator"))
            codesByName->insert(name, match.captured(1));
    }
    return {};
}

QString TestWineInstaller::registryValue(const QString &key, const QString &name, QString *value,
                                         const QString &view)
{
    QString output;
    if (QString failure = wine.run({"reg", "query", key, "/v", name, view}, &output);
        !failure.isEmpty())
        return failure;
    const QRegularExpression line("^\\s*" + QRegularExpression::escape(name)
                                      + "\\s+REG_\\w+\\s+(.*)$",
                                  QRegularExpression::MultilineOption);
    const QRegularExpressionMatch match = line.match(output);
    if (!match.hasMatch())
        return key + " has no value " + name + ": " + output;
    *value = match.captured(1).trimmed();
    return {};
}

// What a Windows of that build reports, in the 64- and the 32-bit view of the registry. Under
// emulation, right after an uninstall, reg has once ended with status 1 and no word, so it is
// asked once more before the step fails.
QString TestWineInstaller::setWindowsBuild(const QString &build)
{
    for (const QString &key : windowsVersionKeys) {
        const QStringList add{"reg", "add", key, "/v", "CurrentBuildNumber", "/d", build, "/f"};
        if (wine.run(add).isEmpty())
            continue;
        if (QString failure = wine.run(add); !failure.isEmpty())
            return failure;
    }
    return {};
}

// Windows Installer puts a package for all users' shortcut in the Start menu of all users; Wine's
// puts it in the installing user's.
QString TestWineInstaller::shortcutOf(const Package &package)
{
    return appData + "\\Microsoft\\Windows\\Start Menu\\Programs\\" + package.name + ".lnk";
}

QString TestWineInstaller::expectFile(const QString &windowsPath, bool wanted)
{
    QString path;
    if (QString failure = wine.unixPath(windowsPath, &path); !failure.isEmpty())
        return failure;
    if (QFile::exists(path) != wanted)
        return windowsPath + (wanted ? " is not there" : " is still there");
    return {};
}

// Neither the program's files nor any registry value that names it, anywhere under the machine's
// or the user's software keys, the 32-bit views included.
QString TestWineInstaller::expectNothingLeft()
{
    for (const Package *package : {&x64, &x86})
        for (const QString &file : {package->folder, shortcutOf(*package)})
            if (QString failure = expectFile(file, false); !failure.isEmpty())
                return failure;
    for (const QString root : {"HKLM\\Software", "HKCU\\Software"}) {
        const QString exported = "C:\\windows\\temp\\software.reg";
        if (QString failure = wine.run({"reg", "export", root, exported, "/y"}); !failure.isEmpty())
            return failure;
        QString path;
        if (QString failure = wine.unixPath(exported, &path); !failure.isEmpty())
            return failure;
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return path + ": " + file.errorString();
        // reg writes UTF-16 with a byte order mark.
        const QByteArray bytes = file.readAll();
        const QString text = QString::fromUtf16(
            reinterpret_cast<const char16_t *>(bytes.constData()), bytes.size() / 2);
        file.remove();
        for (const QString &line : text.split("\r\n"))
            if (line.contains("Addition Calculator", Qt::CaseInsensitive))
                return root + " still holds: " + line;
    }
    return {};
}

// Installed as a person would from the MSI, started from its Start-menu shortcut, then removed.
void TestWineInstaller::installsStartsAndRemoves()
{
    const QString program = tested.folder + "\\addition-calculator.exe";
    VERIFY_STEP(install(tested.installer));
    VERIFY_STEP(expectFile(program, true));
    VERIFY_STEP(expectFile(shortcutOf(tested), true));
    QMap<QString, QString> products;
    VERIFY_STEP(installed(&products));
    QCOMPARE(products.keys(), QStringList{tested.name});
    QString location;
    VERIFY_STEP(registryValue(uninstallKey + products[tested.name], "InstallLocation", &location,
                              tested.registryView));
    QCOMPARE(location, tested.folder + "\\");

    // Windows' own text files end their lines in CRLF.
    QString licensePath;
    VERIFY_STEP(wine.unixPath(tested.folder + "\\LICENSE.txt", &licensePath));
    QFile license(licensePath);
    QVERIFY(license.open(QIODevice::ReadOnly));
    const QByteArray licenseText = license.readAll();
    QCOMPARE(licenseText.count("\r\n"), licenseText.count('\n'));

    VERIFY_STEP(wine.startProgram("start", {"/wait", shortcutOf(tested)}));
    VERIFY_STEP(wine.expect("program", program));
    VERIFY_STEP(wine.askAll(clicks("4 2 +")));
    VERIFY_STEP(wine.expect("total", "Total: 42"));
    VERIFY_STEP(wine.askAll({"click Off", "gone"}));
    QVERIFY(wine.program.waitForFinished());
    QCOMPARE(wine.program.exitCode(), 0);

    VERIFY_STEP(uninstall(tested.installer));
    VERIFY_STEP(installed(&products));
    QVERIFY2(products.isEmpty(), "still in the list of installed programs");
    VERIFY_STEP(expectNothingLeft());
}

void TestWineInstaller::anotherBuildOfTheSameVersionReplacesIt()
{
    QMap<QString, QString> first;
    VERIFY_STEP(install(tested.installer));
    VERIFY_STEP(installed(&first));
    QCOMPARE(first.keys(), QStringList{tested.name});

    QMap<QString, QString> second;
    VERIFY_STEP(install(tested.rebuiltInstaller));
    VERIFY_STEP(installed(&second));
    QCOMPARE(second.keys(), QStringList{tested.name});
    QVERIFY2(second[tested.name] != first[tested.name], "the other build was not installed");
    VERIFY_STEP(expectFile(tested.folder + "\\addition-calculator.exe", true));

    VERIFY_STEP(uninstall(tested.rebuiltInstaller));
    VERIFY_STEP(expectNothingLeft());
}

void TestWineInstaller::aLaterVersionReplacesItAndIsNotReplacedByIt()
{
    QMap<QString, QString> products;
    QString version;
    VERIFY_STEP(install(tested.installer));
    VERIFY_STEP(install(tested.laterInstaller));
    VERIFY_STEP(installed(&products));
    QCOMPARE(products.keys(), QStringList{tested.name});
    VERIFY_STEP(registryValue(uninstallKey + products[tested.name], "DisplayVersion", &version,
                              tested.registryView));
    QCOMPARE(version, "1.0.1");

    // The earlier installer stops, and the later version stays as it was.
    QVERIFY2(!install(tested.installer).isEmpty(), "an earlier version installed over a later one");
    const QString laterCode = products[tested.name];
    VERIFY_STEP(installed(&products));
    QCOMPARE(products.value(tested.name), laterCode);
    QCOMPARE(products.size(), 1);
    VERIFY_STEP(expectFile(tested.folder + "\\addition-calculator.exe", true));

    VERIFY_STEP(uninstall(tested.laterInstaller));
    VERIFY_STEP(expectNothingLeft());
}

// Each package with its own entry and shortcut, each shortcut starting its own program; removing
// the neighbour leaves the one under test whole.
void TestWineInstaller::bothProcessorsInstallSideBySide()
{
    VERIFY_STEP(install(x64.installer));
    VERIFY_STEP(install(x86.installer));
    QMap<QString, QString> products;
    VERIFY_STEP(installed(&products));
    QCOMPARE(products.keys(), (QStringList{x64.name, x86.name}));
    for (const Package *package : {&x64, &x86}) {
        QString path;
        VERIFY_STEP(wine.unixPath(shortcutOf(*package), &path));
        QFile shortcut(path);
        QVERIFY2(shortcut.open(QIODevice::ReadOnly), qPrintable(path));
        const QByteArray target = (package->folder + "\\addition-calculator.exe").toLatin1();
        QVERIFY2(shortcut.readAll().contains(target),
                 qPrintable(path + " does not start " + target));
    }

    VERIFY_STEP(uninstall(neighbour.installer));
    VERIFY_STEP(installed(&products));
    QCOMPARE(products.keys(), QStringList{tested.name});
    VERIFY_STEP(expectFile(neighbour.folder, false));
    VERIFY_STEP(wine.startProgram("start", {"/wait", shortcutOf(tested)}));
    VERIFY_STEP(wine.expect("program", tested.folder + "\\addition-calculator.exe"));
    VERIFY_STEP(wine.askAll(clicks("2 5 +")));
    VERIFY_STEP(wine.expect("total", "Total: 25"));
    VERIFY_STEP(wine.askAll({"click Off", "gone"}));
    QVERIFY(wine.program.waitForFinished());

    VERIFY_STEP(uninstall(tested.installer));
    VERIFY_STEP(expectNothingLeft());
}

void TestWineInstaller::refusesWindowsBefore10Version1607()
{
    // Windows 8.1, then Windows 10 version 1511, the last before 1607.
    for (const QString build : {"9600", "10586"}) {
        VERIFY_STEP(setWindowsBuild(build));
        for (const Package *package : {&x64, &x86})
            QVERIFY2(!install(package->installer).isEmpty(),
                     qPrintable(package->name + " installed on Windows build " + build));
        QMap<QString, QString> products;
        VERIFY_STEP(installed(&products));
        QVERIFY2(products.isEmpty(), qPrintable(products.keys().join(", ") + " installed"));
        VERIFY_STEP(expectFile(x64.folder, false));
        VERIFY_STEP(expectFile(x86.folder, false));
    }
    VERIFY_STEP(setWindowsBuild("14393"));
    VERIFY_STEP(install(tested.installer));
    VERIFY_STEP(expectFile(tested.folder + "\\addition-calculator.exe", true));
}

// Unpacked anywhere, with the tool any system has for a .zip, and run from there.
void TestWineInstaller::zipUnpacksAndRuns()
{
    const QTemporaryDir folder;
    QVERIFY2(folder.isValid(), qPrintable(folder.errorString()));
    QProcess unzip;
    unzip.start("python3", {"-m", "zipfile", "--extract", tested.zip, folder.path()});
    QVERIFY(unzip.waitForFinished());
    QVERIFY2(unzip.exitCode() == 0, unzip.readAllStandardError().constData());
    const QString unpacked = QFileInfo(tested.zip).completeBaseName();
    QVERIFY(QFile::exists(folder.filePath(unpacked + "/LICENSE.txt")));

    VERIFY_STEP(wine.startProgram(folder.filePath(unpacked + "/addition-calculator.exe")));
    VERIFY_STEP(wine.askAll(clicks("6 + 7 +")));
    VERIFY_STEP(wine.expect("total", "Total: 13"));
    VERIFY_STEP(wine.askAll({"click Off", "gone"}));
    QVERIFY(wine.program.waitForFinished());
    QCOMPARE(wine.program.exitCode(), 0);
}

QTEST_GUILESS_MAIN(TestWineInstaller)
#include "tst_wine_installer.moc"
