// SPDX-License-Identifier: MIT
// The yardstick for the calculator's start-up and memory: the least a Qt Widgets program with a
// window can be, one QWidget holding one QPushButton, the size of the calculator's window.
#include <QApplication>
#include <QPushButton>
#include <QWidget>

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Bare Window"));
    window.setFixedSize(217, 267);
    QPushButton button(QStringLiteral("7"), &window);
    button.setGeometry(48, 116, 41, 33);
    window.show();
    return QApplication::exec();
}
