// SPDX-License-Identifier: MIT
#pragma once

#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include <functional>

// Answers the next message box from inside its modal loop and remembers what it said; a test
// that waits for one which never comes, or gets one it did not expect, would otherwise hang.
class MessageBoxAnswer
{
public:
    MessageBoxAnswer()
    {
        poll.setInterval(10);
        QObject::connect(&poll, &QTimer::timeout, [this] {
            for (QWidget *widget : QApplication::topLevelWidgets()) {
                auto *box = qobject_cast<QMessageBox *>(widget);
                if (box && box->isVisible()) {
                    title = box->windowTitle();
                    text = box->text();
                    modal = box->isModal();
                    button = box->button(QMessageBox::Ok)->text();
                    ++seen;
                    if (whileOpen)
                        whileOpen();
                    box->button(QMessageBox::Ok)->click();
                }
            }
        });
        poll.start();
    }

    QString title;
    QString text;
    QString button;
    bool modal = false;
    int seen = 0;
    // Runs inside the box's modal loop, before the box is answered.
    std::function<void()> whileOpen;

private:
    QTimer poll;
};
