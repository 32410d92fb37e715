// SPDX-License-Identifier: MIT
#pragma once

// What every test of the real widgets shares: the platform it runs on, and a watch for message
// boxes that no test asked for.

#include "message_box_answer.h"

#include <QApplication>
#include <QMessageBox>
#include <QStringList>
#include <QTimer>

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
