// SPDX-License-Identifier: MIT
#include "qt_runtime.h"

#include "layout.h"
#include "long_entry_watch.h"
#include "qt_text.h"
#include "user_language.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QStyle>
#include <QtMath>

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

namespace addcalc::runtime {

namespace {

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

// The entry and the total stand at the right in every language: a right-to-left language mirrors
// a plain AlignRight to the left, and the window's places are the design's in any case.
constexpr Qt::Alignment rightEdge = Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignVCenter;

QWidget *createControl(const ControlDesign &design, QWidget *parent)
{
    switch (design.kind) {
    case ControlKind::Button:
        return new QPushButton(qtText(design.caption), parent);
    case ControlKind::TextBox: {
        auto *edit = new QLineEdit(parent);
        // QLineEdit caps its text at 32767 characters by default; this entry has no limit.
        edit->setMaxLength(std::numeric_limits<int>::max());
        edit->setAlignment(rightEdge);
        new LongEntryWatch(edit);
        return edit;
    }
    case ControlKind::Label: {
        auto *label = new QLabel(qtText(design.caption), parent);
        label->setAlignment(rightEdge);
        return label;
    }
    }
    return nullptr;
}

// The widths that show a control's whole text, frame and margins included: for the entry, by the
// sums QLineEdit makes as it paints, where the text's overhang and a pixel for the cursor must fit
// beside the text or it scrolls the start of the text out of sight.
int entryWidthFor(const QLineEdit &entry, const QString &text)
{
    constexpr int lineEditMargin = 2; // each side, inside the frame
    const QFontMetricsF metrics(entry.font());
    const int frame = entry.hasFrame()
        ? entry.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &entry)
        : 0;
    const QMargins textMargins = entry.textMargins();
    return qCeil(metrics.horizontalAdvance(text) + std::max(0.0, -metrics.minLeftBearing())
                 + std::max(0.0, -metrics.minRightBearing()))
        + 1 + 2 * (frame + lineEditMargin) + textMargins.left() + textMargins.right();
}

int labelWidthFor(const QLabel &label, const QString &text)
{
    const QFontMetrics metrics = label.fontMetrics();
    return std::max(metrics.horizontalAdvance(text), metrics.boundingRect(text).width())
        + label.width() - label.contentsRect().width();
}

} // namespace

QtRuntime::QtRuntime(const FormDesign &design) :
    ToolkitRuntime(design), windowWidget(std::make_unique<QWidget>())
{
    setDecimalSeparator(QLocale::system().decimalPoint().toStdString());
    windowWidget->setObjectName(qtText(design.name));
    windowWidget->setWindowTitle(qtText(design.caption));
    // With Qt's high-DPI scaling on, a pixel here is 1/96 inch and Qt scales what is drawn; with
    // it off, fonts grow with the screen's logical DPI, and the places must grow with them or text
    // outgrows its control.
    const int dpiX = windowWidget->logicalDpiX();
    const int dpiY = windowWidget->logicalDpiY();
    const Place client = clientPlaceOf(design, dpiX, dpiY);
    windowWidget->setFixedSize(client.width, client.height);
    // The window's default font is the program's font too: a separate application font would load
    // a font face that nothing shows, before the first paint.
    const QFont windowFont = qtFont(design.font);
    QApplication::setFont(windowFont);
    windowWidget->setFont(windowFont);

    std::vector<std::pair<int, QWidget *>> tabOrder;
    for (const ControlDesign &control : design.controls) {
        QWidget *widget = createControl(control, windowWidget.get());
        widget->setObjectName(qtText(control.name));
        const Place place = placeOf(control, dpiX, dpiY);
        widget->setGeometry(place.left, place.top, place.width, place.height);
        if (control.font)
            widget->setFont(qtFont(*control.font));
        if (!control.accessibleName.empty())
            widget->setAccessibleName(translated(std::string(control.accessibleName).c_str()));
        if (control.kind == ControlKind::TextBox)
            entry = static_cast<QLineEdit *>(widget);
        if (control.kind == ControlKind::Label)
            total = static_cast<QLabel *>(widget);
        if (widget->focusPolicy() != Qt::NoFocus)
            tabOrder.emplace_back(control.tabIndex, widget);
    }

    std::ranges::sort(tabOrder, {}, &std::pair<int, QWidget *>::first);
    for (size_t i = 1; i < tabOrder.size(); ++i)
        QWidget::setTabOrder(tabOrder[i - 1].second, tabOrder[i].second);
    if (!tabOrder.empty())
        firstInTabOrder = tabOrder.front().second;
    placeAt(dpiX, dpiY);
}

QtRuntime::~QtRuntime() = default;

std::string QtRuntime::text(TextControl control) const
{
    return (control == TextControl::Entry ? entry->text() : total->text()).toStdString();
}

void QtRuntime::writeText(TextControl control, std::string_view text)
{
    if (control == TextControl::Entry)
        entry->setText(qtText(text));
    else
        total->setText(qtText(text));
}

int QtRuntime::widthToShow(TextControl control, std::string_view text) const
{
    return control == TextControl::Entry ? entryWidthFor(*entry, qtText(text))
                                         : labelWidthFor(*total, qtText(text));
}

void QtRuntime::place(TextControl control, const Place &place)
{
    QWidget *widget = control == TextControl::Entry ? static_cast<QWidget *>(entry) : total;
    widget->setGeometry(place.left, place.top, place.width, place.height);
}

void QtRuntime::setClientWidth(int width)
{
    windowWidget->setFixedWidth(width);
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

} // namespace addcalc::runtime
