// SPDX-License-Identifier: MIT
#include "qt_runtime.h"

#include "qt_text.h"
#include "user_language.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

namespace addcalc::runtime {

namespace {

int pixels(int twips)
{
    return twips / twipsPerPixel;
}

QFont qtFont(const FontDesign &design)
{
    QFont font(qtText(design.family));
    // Where the named family is missing, fontconfig fills in a sans-serif face of the same size
    // and weight rather than whatever the default happens to be.
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(design.pointSize);
    font.setWeight(static_cast<QFont::Weight>(design.weight));
    return font;
}

QWidget *createControl(const ControlDesign &design, QWidget *parent)
{
    switch (design.kind) {
    case ControlKind::Button:
        return new QPushButton(qtText(design.caption), parent);
    case ControlKind::TextBox: {
        auto *edit = new QLineEdit(parent);
        // QLineEdit caps its text at 32767 characters by default; this entry has no limit.
        edit->setMaxLength(std::numeric_limits<int>::max());
        edit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        return edit;
    }
    case ControlKind::Label: {
        auto *label = new QLabel(qtText(design.caption), parent);
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        return label;
    }
    }
    return nullptr;
}

} // namespace

QtRuntime::QtRuntime(const FormDesign &design) :
    windowWidget(std::make_unique<QWidget>()),
    separator(QLocale::system().decimalPoint().toStdString())
{
    windowWidget->setObjectName(qtText(design.name));
    windowWidget->setWindowTitle(qtText(design.caption));
    windowWidget->setFixedSize(pixels(design.clientWidth), pixels(design.clientHeight));
    // The window's default font is the program's font too: a new QLineEdit lays out its text in
    // the application font before it takes its own, and a separate application font would load a
    // font face that nothing shows, before the first paint.
    const QFont windowFont = qtFont(design.font);
    QApplication::setFont(windowFont);
    windowWidget->setFont(windowFont);

    std::vector<std::pair<int, QWidget *>> tabOrder;
    for (const ControlDesign &control : design.controls) {
        QWidget *widget = createControl(control, windowWidget.get());
        widget->setObjectName(qtText(control.name));
        widget->setGeometry(pixels(control.left), pixels(control.top), pixels(control.width),
                            pixels(control.height));
        if (control.font)
            widget->setFont(qtFont(*control.font));
        if (!control.accessibleName.empty())
            widget->setAccessibleName(translated(std::string(control.accessibleName).c_str()));
        if (control.kind == ControlKind::TextBox)
            entry = static_cast<QLineEdit *>(widget);
        if (control.kind == ControlKind::Label) {
            total = static_cast<QLabel *>(widget);
            totalPlace = widget->geometry();
        }
        if (widget->focusPolicy() != Qt::NoFocus)
            tabOrder.emplace_back(control.tabIndex, widget);
    }

    std::ranges::sort(tabOrder, {}, &std::pair<int, QWidget *>::first);
    for (size_t i = 1; i < tabOrder.size(); ++i)
        QWidget::setTabOrder(tabOrder[i - 1].second, tabOrder[i].second);
    if (!tabOrder.empty())
        firstInTabOrder = tabOrder.front().second;
}

QtRuntime::~QtRuntime() = default;

std::string QtRuntime::entryText() const
{
    return entry->text().toStdString();
}

void QtRuntime::setEntryText(std::string_view text)
{
    entry->setText(qtText(text));
}

void QtRuntime::setTotalCaption(std::string_view text)
{
    total->setText(qtText(text));
    // A right-aligned label cuts a caption wider than itself on the left, so a long total would
    // show as a different number with its sign and leading digits gone. Such a caption widens the
    // label to the left and, if that is not enough, to the right, as far as the window allows; a
    // caption that fits leaves it where the design put it.
    const int needed = total->fontMetrics().horizontalAdvance(total->text());
    QRect place = totalPlace;
    if (needed > place.width()) {
        place.setLeft(std::max(0, place.right() + 1 - needed));
        place.setRight(std::min(windowWidget->width() - 1, place.left() + needed - 1));
    }
    total->setGeometry(place);
}

void QtRuntime::show()
{
    if (firstInTabOrder)
        firstInTabOrder->setFocus();
    windowWidget->show();
}

void QtRuntime::unload()
{
    windowWidget->close();
}

std::string QtRuntime::decimalSeparator() const
{
    return separator;
}

} // namespace addcalc::runtime
