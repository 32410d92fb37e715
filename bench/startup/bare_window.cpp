// SPDX-License-Identifier: MIT
// The yardstick for the calculator's start-up and memory: the same sixteen controls written as
// plainly as Qt allows, with none of the program behind them. One QLineEdit, one QLabel and
// fourteen QPushButtons at the places and in the fonts of the calculator's design, holding the
// texts the calculator shows as it opens; no procedures, translations, icon, tab order or signal
// handling.
#include "design.h"
#include "layout.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

using addcalc::runtime::ControlDesign;
using addcalc::runtime::ControlKind;
using addcalc::runtime::FontDesign;
using addcalc::runtime::Place;

namespace {

QString text(std::string_view utf8)
{
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

QFont font(const FontDesign &design)
{
    QFont font(text(design.family));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(design.pointSize);
    font.setWeight(static_cast<QFont::Weight>(design.weight));
    return font;
}

QWidget *control(const ControlDesign &design, QWidget *window)
{
    switch (design.kind) {
    case ControlKind::Button:
        return new QPushButton(text(design.caption), window);
    case ControlKind::TextBox:
        return new QLineEdit(QStringLiteral("0"), window);
    case ControlKind::Label:
        return new QLabel(QStringLiteral("Total: 0"), window);
    }
    return nullptr;
}

} // namespace

int main(int argc, char **argv)
{
    const addcalc::runtime::FormDesign &design = addcalc::form::calculatorDesign();

    QApplication application(argc, argv);
    // As in the calculator: one default font for the application and the window, so that no
    // face is loaded that nothing shows.
    QApplication::setFont(font(design.font));
    QWidget window;
    window.setWindowTitle(QStringLiteral("Bare Window"));
    const Place client = addcalc::runtime::clientPlaceOf(design, 96, 96);
    window.setFixedSize(client.width, client.height);
    for (const ControlDesign &row : design.controls) {
        QWidget *widget = control(row, &window);
        const Place place = addcalc::runtime::placeOf(row, 96, 96);
        widget->setGeometry(place.left, place.top, place.width, place.height);
        if (row.font)
            widget->setFont(font(*row.font));
    }
    window.show();
    return QApplication::exec();
}
