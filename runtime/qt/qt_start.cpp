// SPDX-License-Identifier: MIT
#include "project.h"
#include "qt_form_host.h"
#include "qt_text.h"
#include "termination_signal.h"

#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QPixmap>

#include <cstdio>
#include <cstdlib>

namespace addcalc::runtime {

namespace {

QtMessageHandler toolkitHandler = nullptr;
QStringList heldMessages;

// While the application connects to the display, Qt's messages are held back: if no display can
// be reached, Qt would print several lines and abort with a core dump, where one line and a plain
// exit say all there is to say.
void holdStartupMessages(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (type == QtFatalMsg) {
        std::fputs("addition-calculator: cannot open a window: no display can be reached "
                   "(is DISPLAY or WAYLAND_DISPLAY set?)\n",
                   stderr);
        std::_Exit(EXIT_FAILURE);
    }
    heldMessages << qFormatLogMessage(type, context, text);
}

} // namespace

int start(const Project &project, int argc, char **argv)
{
    toolkitHandler = qInstallMessageHandler(holdStartupMessages);
    QApplication application(argc, argv);
    qInstallMessageHandler(toolkitHandler);
    for (const QString &message : std::as_const(heldMessages))
        std::fprintf(stderr, "%s\n", qPrintable(message));
    heldMessages.clear();

    QApplication::setApplicationVersion(qtText(project.version));
    QGuiApplication::setDesktopFileName(qtText(project.applicationId));
    const QImage icon(project.icon.rgba, project.icon.size, project.icon.size,
                      QImage::Format_RGBA8888);
    QApplication::setWindowIcon(QIcon(QPixmap::fromImage(icon)));

    FormHost host(project);
    closeOnTerminationSignal(host.runtime().window());
    host.load();
    if (host.failed())
        return EXIT_FAILURE;
    return QApplication::exec();
}

} // namespace addcalc::runtime
