// SPDX-License-Identifier: MIT
// The command line without a display: --help, --version and the options refused.
#include "command_line.h"

#include "toolkit_text.h"
#include "translation.h"

#include <QCommandLineParser>
#include <QFileInfo>
#include <QStringList>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace addcalc::runtime {

namespace {

// The standard options that QGuiApplication, QApplication and the xcb platform of Qt 6.4 take
// from the command line themselves, each with one dash or two. Qt keeps its list private, so this
// is a copy of Qt 6.4's, to be compared with a newer Qt's when the program moves to one.
// clang-format off
constexpr const char *qtOptionsWithValue[] = {
    "platform", "platformpluginpath", "platformtheme", "plugin", "session",
    "qwindowgeometry", "geometry", "qwindowicon", "icon", "qwindowtitle", "title",
    "style", "stylesheet", "display", "name", "visual", "qmljsdebugger",
};
constexpr const char *qtFlags[] = {"reverse", "testability", "widgetcount", "nograb", "dograb"};
// clang-format on

const char *const helpText = QT_TRANSLATE_NOOP(
    "addcalc",
    "Usage: %1 [option]\n"
    "An adding calculator in one window: key in a number, add it to the running total with\n"
    "the plus key, and read the total under the entry field.\n"
    "\n"
    "  -h, --help     show this help and exit\n"
    "  -v, --version  show the version and exit\n"
    "\n"
    "Qt's standard options, such as -platform, -style and -display, work as in any Qt program.\n");

// False when the text could not be written whole, to a full disk or a closed pipe.
bool print(std::FILE *stream, const QString &text)
{
    return std::fputs(text.toLocal8Bit().constData(), stream) >= 0 && std::fflush(stream) == 0;
}

// A help or a version that never reached its reader is a failure, and a script is told so.
int answer(const QString &program, const QString &text)
{
    if (print(stdout, text))
        return EXIT_SUCCESS;
    print(stderr,
          program + ": "
              + qtText(
                    translated(QT_TRANSLATE_NOOP("addcalc", "cannot write to standard output: %1")))
                    .arg(QString::fromLocal8Bit(std::strerror(errno)))
              + '\n');
    return EXIT_FAILURE;
}

// The option as the user wrote it, dashes included and any value left off.
QString asWritten(const QStringList &arguments, const QString &name)
{
    for (const QString &argument : arguments.mid(1)) {
        const QString option = argument.section('=', 0, 0);
        if (option.startsWith('-')
            && QStringView(option).mid(option.startsWith("--") ? 2 : 1) == name)
            return option;
    }
    return name;
}

} // namespace

std::optional<int> answerCommandLine(const Project &project, int argc, char **argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const QString program = QFileInfo(arguments.value(0)).fileName();

    QCommandLineParser parser;
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help(QStringList{"h", "help"});
    const QCommandLineOption version(QStringList{"v", "version"});
    parser.addOptions({help, version});
    for (const char *name : qtOptionsWithValue)
        parser.addOption(QCommandLineOption(name, {}, "value"));
    for (const char *name : qtFlags)
        parser.addOption(QCommandLineOption(name));

    if (!parser.parse(arguments)) {
        const QString unknown = parser.unknownOptionNames().value(0);
        if (unknown.isEmpty()) {
            // A Qt option that needs a value and was given none: Qt would ignore it quietly.
            print(stderr, program + ": " + parser.errorText() + '\n');
        } else {
            print(stderr,
                  program + ": "
                      + qtText(translated(QT_TRANSLATE_NOOP(
                                   "addcalc", "unknown option '%1'; try '%2 --help'")))
                            .arg(asWritten(arguments, unknown), program)
                      + '\n');
        }
        return 2;
    }
    if (!parser.positionalArguments().isEmpty()) {
        print(stderr,
              program + ": "
                  + qtText(translated(QT_TRANSLATE_NOOP(
                               "addcalc", "unexpected argument '%1'; try '%2 --help'")))
                        .arg(parser.positionalArguments().front(), program)
                  + '\n');
        return 2;
    }
    if (parser.isSet(help))
        return answer(program, qtText(translated(helpText)).arg(program));
    if (parser.isSet(version))
        return answer(program, program + ' ' + qtText(project.version) + '\n');
    return std::nullopt;
}

} // namespace addcalc::runtime
