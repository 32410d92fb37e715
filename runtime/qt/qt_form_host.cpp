// SPDX-License-Identifier: MIT
#include "qt_form_host.h"

#include "qt_text.h"
#include "raise_and_report.h"
#include "user_language.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QScopedValueRollback>

#include <cstdlib>

namespace addcalc::runtime {

FormHost::FormHost(const Project &project) :
    design(project.startupForm), forms(design), form(project.createForm(forms))
{
    for (const ControlDesign &control : design.controls) {
        if (control.kind != ControlKind::Button)
            continue;
        auto *button = forms.window().findChild<QPushButton *>(qtText(control.name));
        QObject::connect(button, &QPushButton::clicked, button,
                         [this, name = control.name] { dispatch(name, Event::Click); });
    }
}

FormHost::~FormHost() = default;

void FormHost::load()
{
    dispatch("Form", Event::Load);
}

void FormHost::dispatch(std::string_view source, Event event)
{
    // The report's modal box shuts out the mouse and the keyboard, but not a click that comes
    // another way, from a screen reader's press action or from code. Such a click is dropped, not
    // run later: the report speaks of the state it found, and the user answers it first.
    if (reportOpen)
        return;
    if (raiseAndReport(*form, source, event, [this](const char *words, const char *explanation) {
            report(words, explanation);
        })) {
        unknownErrorSeen = true;
        QCoreApplication::exit(EXIT_FAILURE);
    }
}

void FormHost::report(const char *words, const char *explanation)
{
    QMessageBox box(QMessageBox::Warning, qtText(design.caption), translated(words),
                    QMessageBox::Ok, &forms.window());
    if (*explanation)
        box.setInformativeText(translated(explanation));
    const QScopedValueRollback open(reportOpen, true);
    box.exec();
}

} // namespace addcalc::runtime
