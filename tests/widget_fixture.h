// SPDX-License-Identifier: MIT
#pragma once

// What every test of the real widgets shares: the platform it runs on, a watch for message boxes
// that no test asked for, and the window, made afresh for each test function; and the base that
// wires them into a test class.

#include "form_host_access.h"
#include "key_cases.h"
#include "message_box_answer.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <memory>

namespace addcalc::runtime {
struct Project;
}

// Qt's offscreen platform, unless whoever runs the test chose another, so a test runs the same
// inside ctest and out of it. Called before the application is made: from a test class's
// initMain(), which QTEST_MAIN calls first, or at the top of a main() of the test's own.
void useOffscreenPlatformUnlessSet();

// Closes any message box that shows while no MessageBoxAnswer expects one, so the test does not
// hang on it, and keeps its words; a test's cleanup() fails the test function when there are any.
class UnexpectedMessageBoxes
{
public:
    UnexpectedMessageBoxes();

    QString failure() const;

    QStringList words;

private:
    QTimer poll;
};

// Owns the watch and the window of one test function: start() makes both, with the calculator's
// window loaded and on screen, and end() takes them away and says what message box no test
// expected. Each returns what went wrong, or nothing.
class WidgetFixture
{
public:
    QString start();
    // Another window in place of the calculator's, loaded and on screen.
    QString load(const addcalc::runtime::Project &project);
    // Nothing to end where start() never ran, as when init() failed before it.
    QString end();

    // For a test of what must outlive the window.
    void destroyWindow() { hosted.reset(); }

    addcalc::runtime::FormHost &host() { return hosted->host; }
    FormHostAccess ui() { return {*hosted}; }

    // Replays a key case on the window, with real clicks on its keys and real typing into its
    // entry over all it holds, and compares what the window shows with the case's. Returns what
    // differs, or nothing.
    QString replay(const KeyCase &keyCase);

private:
    QPushButton *keyCaptioned(const QString &caption);
    void type(const QString &text);

    std::unique_ptr<UnexpectedMessageBoxes> unexpectedBoxes;
    std::unique_ptr<QtHostedWindow> hosted;
};

// The base of a test class of the real widgets: the offscreen platform, and the fixture started
// for each test function and ended after it, failing it on any message box it did not expect. A
// class that must do more around each test function defines its own init() or cleanup() and calls
// these from it.
class WidgetTest : public QObject
{
    Q_OBJECT

public:
    static void initMain() { useOffscreenPlatformUnlessSet(); }

protected slots:
    void init();
    void cleanup();

protected:
    FormHostAccess ui() { return fixture.ui(); }

    WidgetFixture fixture;
};
