// SPDX-License-Identifier: MIT
#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include <functional>

// Answers the next message box from inside its modal loop and remembers what it said; a test
// that waits for one which never comes would otherwise hang. While one exists, a message box is
// expected (see UnexpectedMessageBoxes).
class MessageBoxAnswer
{
public:
    MessageBoxAnswer()
    {
        ++expecting;
        poll.setInterval(10);
        QObject::connect(&poll, &QTimer::timeout, [this] {
            for (QWidget *widget : QApplication::topLevelWidgets()) {
                auto *box = qobject_cast<QMessageBox *>(widget);
                if (box && box->isVisible()) {
                    title = box->windowTitle();
                    text = box->text();
                    informativeText = box->informativeText();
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
    ~MessageBoxAnswer() { --expecting; }
    MessageBoxAnswer(const MessageBoxAnswer &) = delete;
    MessageBoxAnswer &operator=(const MessageBoxAnswer &) = delete;

    static inline int expecting = 0;

    QString title;
    QString text;
    QString informativeText;
    QString button;
    bool modal = false;
    int seen = 0;
    // Runs inside the box's modal loop, before the box is answered.
    std::function<void()> whileOpen;

private:
    QTimer poll;
};
