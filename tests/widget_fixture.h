// SPDX-License-Identifier: MIT
#pragma once

// What every test of the real widgets shares: the platform it runs on, a watch for message boxes
// that no test asked for, and the window, made afresh for each test function.

#include "calculator_project.h"
#include "form_host_access.h"
#include "key_cases.h"
#include "message_box_answer.h"

#include <QApplication>
#include <QMessageBox>
#include <QStringList>
#include <QTest>
#include <QTimer>

#include <memory>

// Qt's offscreen platform, unless whoever runs the test chose another, so a test runs the same
// inside ctest and out of it. Called before the application is made: from a test class's
// initMain(), which QTEST_MAIN calls first, or at the top of a main() of the test's own.
inline void useOffscreenPlatformUnlessSet()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

// Closes any message box that shows while no MessageBoxAnswer expects one, so the test does not
// hang on it, and keeps its words; a test's cleanup() fails the test function when there are any.
class UnexpectedMessageBoxes
{
public:
    UnexpectedMessageBoxes()
    {
        poll.setInterval(10);
        QObject::connect(&poll, &QTimer::timeout, [this] {
            if (MessageBoxAnswer::expecting > 0)
                return;
            for (QWidget *widget : QApplication::topLevelWidgets()) {
                auto *box = qobject_cast<QMessageBox *>(widget);
                if (box && box->isVisible()) {
                    words << box->text();
                    box->done(QMessageBox::Cancel);
                }
            }
        });
        poll.start();
    }

    QString failure() const
    {
        return "a message box the test did not expect: " + words.join(" / ");
    }

    QStringList words;

private:
    QTimer poll;
};

// Owns the watch and the window of one test function. A test class starts it from its init(), and
// from its cleanup() ends it and fails the test function on any message box it did not expect:
//     void init() { VERIFY_STEP(fixture.start()); }
//     void cleanup() { VERIFY_STEP(fixture.end()); }
class WidgetFixture
{
public:
    // The window of the project, loaded and on screen; a test that wants another window, or none
    // yet, passes it or nothing and calls load() itself.
    QString start(const addcalc::runtime::Project *project = &addcalc::window::calculatorProject())
    {
        unexpectedBoxes = std::make_unique<UnexpectedMessageBoxes>();
        return project ? load(*project) : QString();
    }

    QString load(const addcalc::runtime::Project &project)
    {
        hosted = std::make_unique<QtHostedWindow>(project, project.startupForm);
        hosted->host.load();
        if (!QTest::qWaitForWindowExposed(&ui().window()))
            return "the window did not show";
        return {};
    }

    // Nothing to end where start() never ran, as when init() failed before it.
    QString end()
    {
        hosted.reset();
        if (!unexpectedBoxes)
            return {};
        const QString failure
            = unexpectedBoxes->words.isEmpty() ? QString() : unexpectedBoxes->failure();
        unexpectedBoxes.reset();
        return failure;
    }

    // For a test of what must outlive the window.
    void destroyWindow() { hosted.reset(); }

    addcalc::runtime::FormHost &host() { return hosted->host; }
    FormHostAccess ui() { return {*hosted}; }

    // Replays a key case on the window, with real clicks on its keys and real typing into its
    // entry over all it holds, and compares what the window shows with the case's. Returns what
    // differs, or nothing.
    QString replay(const KeyCase &keyCase)
    {
        for (qsizetype i = 0; i < keyCase.steps.size(); ++i) {
            const KeyStep &step = keyCase.steps[i];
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
            if (answer && (answer->seen != 1 || answer->text != keyCase.error))
                return QString("%1 message boxes, the last saying \"%2\"")
                    .arg(answer->seen)
                    .arg(answer->text);
        }
        const auto differs = [](const char *what, const QString &shown, const QString &expected) {
            return QString("the %1 shows \"%2\", not \"%3\"").arg(what, shown, expected);
        };
        if (ui().entry()->text() != keyCase.entry)
            return differs("entry", ui().entry()->text(), keyCase.entry);
        if (ui().total()->text() != keyCase.total)
            return differs("total", ui().total()->text(), keyCase.total);
        return {};
    }

private:
    QPushButton *keyCaptioned(const QString &caption)
    {
        for (QPushButton *key : ui().window().findChildren<QPushButton *>())
            if (key->text() == caption)
                return key;
        return nullptr;
    }

    void type(const QString &text)
    {
        auto *entry = ui().entry();
        entry->setFocus();
        QTest::keyClick(entry, Qt::Key_A, Qt::ControlModifier);
        if (text.isEmpty())
            QTest::keyClick(entry, Qt::Key_Delete);
        else
            QTest::keyClicks(entry, text);
    }

    std::unique_ptr<UnexpectedMessageBoxes> unexpectedBoxes;
    std::unique_ptr<QtHostedWindow> hosted;
};
