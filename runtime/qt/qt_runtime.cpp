// SPDX-License-Identifier: MIT
#include "qt_runtime.h"

#include "qt_text.h"
#include "user_language.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QStyleHints>

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

#include <malloc.h>

namespace addcalc::runtime {

namespace {

// QLineEdit shapes and measures its whole text on every repaint, and a blinking cursor repaints it
// twice a second, so a pasted text of megabytes kept a core busy while nothing happened. Past this
// length, where a repaint starts to cost milliseconds, the cursor stays lit instead of blinking.
constexpr qsizetype longestBlinkingEntry = 10'000;

// Holds the cursor lit while the entry is long, and lets it blink again once the entry is short or
// gone. The flash time is the application's; the entry is its only text cursor.
//
// A long text leaves the heap strewn with the freed pieces of its layout and shaping, which malloc
// keeps for reuse: after "CC" on a pasted megabyte, twice the idle memory stayed resident. Once the
// entry is short again, they go back to the system.
class LongEntryWatch : public QObject
{
public:
    explicit LongEntryWatch(QLineEdit *entry) : QObject(entry)
    {
        connect(entry, &QLineEdit::textChanged, this, &LongEntryWatch::follow);
    }
    ~LongEntryWatch() override { follow({}); }

private:
    void follow(const QString &text)
    {
        QStyleHints *hints = QGuiApplication::styleHints();
        const bool isLong = text.size() > longestBlinkingEntry;
        if (isLong && savedFlashTime < 0) {
            savedFlashTime = hints->cursorFlashTime();
            hints->setCursorFlashTime(0);
        } else if (!isLong && savedFlashTime >= 0) {
            hints->setCursorFlashTime(savedFlashTime);
            savedFlashTime = -1;
            malloc_trim(0);
        }
    }

    int savedFlashTime = -1;
};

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
        new LongEntryWatch(edit);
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
    // With Qt's high-DPI scaling on, a pixel here is 1/96 inch and Qt scales what is drawn; with
    // it off, fonts grow with the screen's logical DPI, and the places must grow with them or text
    // outgrows its control.
    const int dpiX = windowWidget->logicalDpiX();
    const int dpiY = windowWidget->logicalDpiY();
    clientWidth = twipsToPixels(design.clientWidth, dpiX);
    windowWidget->setFixedSize(clientWidth, twipsToPixels(design.clientHeight, dpiY));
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
        widget->setGeometry(twipsToPixels(control.left, dpiX), twipsToPixels(control.top, dpiY),
                            twipsToPixels(control.width, dpiX),
                            twipsToPixels(control.height, dpiY));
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
    // label to the left and then to the right; where even the window is too narrow, the window
    // widens with it, since a number shown in part, smaller or wrapped would read as another
    // number. A caption that fits puts label and window back as the design has them.
    const QFontMetrics metrics = total->fontMetrics();
    const int needed = std::max(metrics.horizontalAdvance(total->text()),
                                metrics.boundingRect(total->text()).width());
    QRect place = totalPlace;
    if (needed > place.width()) {
        place.setLeft(std::max(0, place.right() + 1 - needed));
        place.setWidth(needed);
    }
    windowWidget->setFixedWidth(std::max(clientWidth, place.right() + 1));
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
