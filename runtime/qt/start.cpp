// SPDX-License-Identifier: MIT
// start() on Qt: the program from its command line to the end of its event loop.
#include "command_line.h"
#include "form_host.h"
#include "heap.h"
#include "project.h"
#include "termination_signal.h"
#include "toolkit_text.h"
#include "user_language.h"
#include "window.h"

#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QRegularExpression>

#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace addcalc::runtime {

namespace {

std::string_view commandName;
QtMessageHandler toolkitHandler = nullptr;
QStringList heldMessages;
QStringList heldWarnings;

// Until the window is open, Qt's messages are held back. If it cannot be opened, for want of a
// display, a platform plugin or a screen, Qt would print several lines and, on some platforms,
// abort with a core dump; its warnings and its last word become one line instead, and the program
// exits with status 1.
void holdStartupMessages(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (type == QtFatalMsg) {
        // Qt's advice to reinstall is wrong when the display is what is missing, as it mostly is.
        static const QRegularExpression reinstall(" ?Reinstalling the application [^.]*\\.");
        const QString reason
            = QStringList(heldWarnings + QStringList{text.simplified().remove(reinstall)})
                  .join("; ");
        std::fprintf(stderr, "%.*s: cannot open a window: %s\n", int(commandName.size()),
                     commandName.data(), qPrintable(reason));
        std::_Exit(EXIT_FAILURE);
    }
    heldMessages << qFormatLogMessage(type, context, text);
    if (type == QtWarningMsg || type == QtCriticalMsg)
        heldWarnings << text.simplified();
}

void releaseStartupMessages()
{
    qInstallMessageHandler(toolkitHandler);
    for (const QString &message : std::as_const(heldMessages))
        std::fprintf(stderr, "%s\n", qPrintable(message));
    heldMessages.clear();
    heldWarnings.clear();
}

} // namespace

int start(const Project &project, int argc, char **argv)
{
    catchTerminationSignals();
    keepFreedMemoryInTheHeap();
    UserLanguage language;
    {
        // The command line is answered without a display, so before the window's application;
        // an application of its own lets Qt's words in it, the parser's, be translated too.
        QCoreApplication commandLine(argc, argv);
        language.install();
        if (const std::optional<int> status = answerCommandLine(project, argc, argv))
            return *status;
    }

    commandName = project.commandName;
    toolkitHandler = qInstallMessageHandler(holdStartupMessages);
    QApplication application(argc, argv);
    language.install();

    QApplication::setApplicationVersion(qtText(project.version));
    QGuiApplication::setDesktopFileName(qtText(project.applicationId));
    const QImage icon(project.icon.rgba, project.icon.size, project.icon.size,
                      QImage::Format_RGBA8888);
    QApplication::setWindowIcon(QIcon(QPixmap::fromImage(icon)));

    HostedWindow<QtWindow> form(project, project.startupForm);
    closeOnTerminationSignal(form.toolkitWindow.widget());
    // Some platforms find out only here, when the window is created, that they have no screen.
    form.host.load();
    releaseStartupMessages();
    if (form.host.failed())
        return EXIT_FAILURE;
    return QApplication::exec();
}

} // namespace addcalc::runtime
