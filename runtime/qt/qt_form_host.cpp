// SPDX-License-Identifier: MIT
#include "qt_form_host.h"

#include "qt_text.h"
#include "user_language.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>

#include <cstdlib>

namespace addcalc::runtime {

// Members start in declaration order: design is bound first, forms builds the window from it, and
// then host gets forms and this object as its toolkit.
QtFormHost::QtFormHost(const Project &project) :
    design(project.startupForm), forms(design), host(project, forms, *this)
{
    for (const ControlDesign &control : design.controls) {
        if (control.kind != ControlKind::Button)
            continue;
        // Each button is found by its object name, which QtRuntime sets from the control's name.
        auto *button = forms.window().findChild<QPushButton *>(qtText(control.name));
        // The button is the connection's context, so the slot goes away with the button.
        QObject::connect(button, &QPushButton::clicked, button,
                         [this, name = control.name] { host.dispatch(name, Event::Click); });
    }
}

void QtFormHost::showReport(const char *words, const char *explanation)
{
    QMessageBox box(QMessageBox::Warning, qtText(design.caption), translated(words),
                    QMessageBox::Ok, &forms.window());
    if (*explanation)
        box.setInformativeText(translated(explanation));
    box.exec();
    // This runs only after exec returns, once the user has closed the box.
    host.reportClosed();
}

void QtFormHost::end()
{
    QCoreApplication::exit(EXIT_FAILURE);
}

} // namespace addcalc::runtime
