// SPDX-License-Identifier: MIT
// The yardstick for the calculator's start-up and memory: the least a Qt Widgets program with a
// window can be, one QWidget holding one QPushButton, the "7" key, at the places the calculator's
// design gives them.
#include "design.h"

#include <QApplication>
#include <QPushButton>
#include <QWidget>

#include <algorithm>

using addcalc::runtime::ControlDesign;
using addcalc::runtime::twipsToPixels;

int main(int argc, char **argv)
{
    const addcalc::runtime::FormDesign &design = addcalc::window::calculatorDesign();
    const ControlDesign &seven = *std::ranges::find(design.controls, "cmd7", &ControlDesign::name);

    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Bare Window"));
    window.setFixedSize(twipsToPixels(design.clientWidth), twipsToPixels(design.clientHeight));
    QPushButton button(QStringLiteral("7"), &window);
    button.setGeometry(twipsToPixels(seven.left), twipsToPixels(seven.top),
                       twipsToPixels(seven.width), twipsToPixels(seven.height));
    window.show();
    return QApplication::exec();
}
