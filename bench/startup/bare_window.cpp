// SPDX-License-Identifier: MIT
// The yardstick for the calculator's start-up and memory: the least a Qt Widgets program with a
// window can be, one QWidget holding one QPushButton, the "7" key, at the places the calculator's
// design gives them.
#include "design.h"
#include "layout.h"

#include <QApplication>
#include <QPushButton>
#include <QWidget>

#include <algorithm>

using addcalc::runtime::ControlDesign;

int main(int argc, char **argv)
{
    const addcalc::runtime::FormDesign &design = addcalc::window::calculatorDesign();
    const ControlDesign &seven = *std::ranges::find(design.controls, "cmd7", &ControlDesign::name);

    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Bare Window"));
    const addcalc::runtime::Place client = addcalc::runtime::clientPlaceOf(design, 96, 96);
    window.setFixedSize(client.width, client.height);
    QPushButton button(QStringLiteral("7"), &window);
    const addcalc::runtime::Place place = addcalc::runtime::placeOf(seven, 96, 96);
    button.setGeometry(place.left, place.top, place.width, place.height);
    window.show();
    return QApplication::exec();
}
