// SPDX-License-Identifier: MIT
// The shared fixture of the tests of the real widgets (widget_fixture.h), compiled once for all.
#include "widget_fixture.h"

#include "calculator_project.h"
#include "verify_step.h"

#include <QApplication>
#include <QMessageBox>
#include <QTest>

// An empty QT_QPA_PLATFORM counts as unset, so a variable exported with no value still gets the
// offscreen platform.
void useOffscreenPlatformUnlessSet()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

UnexpectedMessageBoxes::UnexpectedMessageBoxes()
{
    poll.setInterval(10);
    // Runs every 10 ms while the event loop runs, as it does inside qWaitForWindowExposed and
    // QTest's clicks; while MessageBoxAnswer::expecting is above zero, no box is closed or
    // recorded here.
    QObject::connect(&poll, &QTimer::timeout, [this] {
        if (MessageBoxAnswer::expecting > 0)
            return;
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            auto *box = qobject_cast<QMessageBox *>(widget);
            // A box closed on an earlier tick is hidden, so the visibility check keeps its words
            // from being recorded twice.
            if (box && box->isVisible()) {
                words << box->text();
                box->done(QMessageBox::Cancel);
            }
        }
    });
    poll.start();
}

QString UnexpectedMessageBoxes::failure() const
{
    return "a message box the test did not expect: " + words.join(" / ");
}

QString WidgetFixture::start()
{
    // Made before the window loads, so a box shown while loading is also caught.
    unexpectedBoxes = std::make_unique<UnexpectedMessageBoxes>();
    return load(addcalc::form::calculatorProject());
}

QString WidgetFixture::load(const addcalc::runtime::Project &project)
{
    hosted = std::make_unique<QtHostedWindow>(project, project.startupForm);
    hosted->host.load();
    if (!QTest::qWaitForWindowExposed(&ui().window()))
        return "the window did not show";
    return {};
}

QString WidgetFixture::end()
{
    hosted.reset();
    if (!unexpectedBoxes)
        return {};
    // Any unexpected box fails the test function only here; resetting the watch afterwards stops
    // its timer.
    const QString failure
        = unexpectedBoxes->words.isEmpty() ? QString() : unexpectedBoxes->failure();
    unexpectedBoxes.reset();
    return failure;
}

QString WidgetFixture::replay(const KeyCase &keyCase)
{
    for (qsizetype i = 0; i < keyCase.steps.size(); ++i) {
        const KeyStep &step = keyCase.steps[i];
        // Only the last step may raise the case's error, so only that step arms a
        // MessageBoxAnswer; a box from an earlier step is left to the watch and reported by end().
        const bool last = i == keyCase.steps.size() - 1;
        std::unique_ptr<MessageBoxAnswer> answer;
        if (last && !keyCase.error.isEmpty())
            answer = std::make_unique<MessageBoxAnswer>();
        if (step.typed) {
            type(step.text);
        } else {
            QPushButton *key = keyCaptioned(step.text);
            if (!key)
                return "no key is captioned " + step.text;
            QTest::mouseClick(key, Qt::LeftButton);
        }
        // Exactly one box with the case's text passes: two boxes give "2 message boxes, the last
        // saying …".
        if (answer && (answer->seen != 1 || answer->text != keyCase.error))
            return QString("%1 message boxes, the last saying \"%2\"")
                .arg(answer->seen)
                .arg(answer->text);
    }
    const auto differs = [](const char *what, const QString &shown, const QString &expected) {
        return QString("the %1 shows \"%2\", not \"%3\"").arg(what, shown, expected);
    };
    // The entry is checked first, so when both differ only the entry is reported.
    if (ui().entry()->text() != keyCase.entry)
        return differs("entry", ui().entry()->text(), keyCase.entry);
    if (ui().total()->text() != keyCase.total)
        return differs("total", ui().total()->text(), keyCase.total);
    return {};
}

QPushButton *WidgetFixture::keyCaptioned(const QString &caption)
{
    // With duplicate captions, the first button findChildren returns is used.
    for (QPushButton *key : ui().window().findChildren<QPushButton *>())
        if (key->text() == caption)
            return key;
    return nullptr;
}

void WidgetFixture::type(const QString &text)
{
    auto *entry = ui().entry();
    entry->setFocus();
    // Ctrl+A selects everything, so typed text replaces it; empty text deletes the selection
    // instead.
    QTest::keyClick(entry, Qt::Key_A, Qt::ControlModifier);
    if (text.isEmpty())
        QTest::keyClick(entry, Qt::Key_Delete);
    else
        QTest::keyClicks(entry, text);
}

void WidgetTest::init()
{
    VERIFY_STEP(fixture.start());
}

void WidgetTest::cleanup()
{
    VERIFY_STEP(fixture.end());
}
