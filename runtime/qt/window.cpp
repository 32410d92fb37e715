// SPDX-License-Identifier: MIT
// QtWindow: the window on Qt Widgets, its controls, their texts and places, and its reports.
#include "window.h"

#include "announcement.h"
#include "heap.h"
#include "keypad_separator.h"
#include "layout.h"
#include "long_entry_watch.h"
#include "toolkit_text.h"
#include "total_copy.h"
#include "translation.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QStyle>
#include <QtMath>

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <string>
#include <utility>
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

// A control as the design has it, except for its place.
QWidget *buildControl(const ControlDesign &design, QWidget *parent)
{
    QWidget *widget = createControl(design, parent);
    widget->setObjectName(qtText(design.name));
    if (design.font)
        widget->setFont(qtFont(*design.font));
    if (!design.accessibleName.empty())
        widget->setAccessibleName(qtText(translated(design.accessibleName)));
    return widget;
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

// A top-level QWidget is a "filler" to AT-SPI, and Orca reads no title bar from a filler: the
// window is a frame named by its title, as a QMainWindow's is.
QAccessibleInterface *frameInterface(const QString &className, QObject *object)
{
    if (className != QLatin1String("QWidget") || !object->isWidgetType())
        return nullptr;
    auto *widget = static_cast<QWidget *>(object);
    return widget->isWindow() ? new QAccessibleWidget(widget, QAccessible::Window) : nullptr;
}

void tellScreenReaders(QWidget &widget, QAccessible::Event change)
{
    if (!QAccessible::isActive())
        return;
    QAccessibleEvent event(&widget, change);
    QAccessible::updateAccessibility(&event);
}

} // namespace

QtWindow::QtWindow(const FormDesign &design) :
    ToolkitWindow(design), windowWidget(std::make_unique<QWidget>())
{
    setDecimalSeparator(QLocale::system().decimalPoint().toStdString());
    windowWidget->setObjectName(qtText(design.name));
    windowWidget->setWindowTitle(qtText(design.caption));
    // Before anything asks for the window's accessible object; Qt installs a factory only once.
    QAccessible::installFactory(frameInterface);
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

    for (const ControlDesign &control : design.controls) {
        QWidget *widget = buildControl(control, windowWidget.get());
        const Place place = placeOf(control, dpiX, dpiY);
        widget->setGeometry(place.left, place.top, place.width, place.height);
        if (control.kind == ControlKind::TextBox) {
            currentEntry = static_cast<QLineEdit *>(widget);
            entryDesign = control;
        }
        if (control.kind == ControlKind::Label) {
            total = static_cast<QLabel *>(widget);
            letTotalBeCopied(*total);
            totalAnnouncement = new Announcement(total);
        }
        if (control.kind == ControlKind::Button)
            QObject::connect(static_cast<QPushButton *>(widget), &QPushButton::clicked, widget,
                             [this, name = control.name] { click(name); });
    }
    // The entry is made anew after a long text, so what a key wrote is said from beside the
    // window, which stays.
    entryAnnouncement = new Announcement(windowWidget.get());
    // Every entry the window makes has its length and the keypad's decimal key watched.
    attachToEntry(windowWidget.get(), [this](QLineEdit &entry) {
        entryWatch = new LongEntryWatch(&entry);
        new KeypadSeparator(&entry, qtText(decimalSeparator()));
    });

    const auto widgetOf = [this](const ControlDesign *control) {
        return windowWidget->findChild<QWidget *>(qtText(control->name),
                                                  Qt::FindDirectChildrenOnly);
    };
    const std::vector<const ControlDesign *> stops = tabStops(design);
    for (size_t i = 1; i < stops.size(); ++i)
        QWidget::setTabOrder(widgetOf(stops[i - 1]), widgetOf(stops[i]));
    if (!stops.empty())
        firstInTabOrder = widgetOf(stops.front());
    placeAt(dpiX, dpiY);
}

QtWindow::~QtWindow() = default;

std::string QtWindow::text(TextControl control) const
{
    return (control == TextControl::Entry ? entry().text() : total->text()).toStdString();
}

void QtWindow::writeText(TextControl control, std::string_view text)
{
    if (control == TextControl::Total) {
        const QString caption = qtText(text);
        // The caption the window opens with is no news; a caption that changes is.
        const bool news = !total->text().isEmpty() && total->text() != caption;
        total->setText(caption);
        if (news)
            totalAnnouncement->announce(caption);
        return;
    }
    if (entryWatch->hasBeenLong())
        renewEntry();
    entry().setText(qtText(text));
}

void QtWindow::click(std::string_view key)
{
    if (const auto keyed = entryKeyedBy([&] { host().dispatch(key, Event::Click); }))
        entryAnnouncement->announce(qtText(*keyed));
}

// QLineEdit's undo history takes about 18 bytes for each character ever pasted, and keeps that
// room for as long as the line edit lives, though setText empties it. So once the entry has held
// a long text, the next text the program writes goes into a fresh line edit that takes the old
// one's place, name, font, focus, place in the tab order and attachments (attachToEntry); setText
// would have left no undo to keep, and the megabytes go back to the system. A screen reader keeps
// the accessible objects it has met, and Qt tells it nothing of a widget added or deleted: it hears
// that the entry it knew has gone and another has come, and the focus moves to the new one if the
// old one had it.
void QtWindow::renewEntry()
{
    QLineEdit *old = currentEntry;
    currentEntry = static_cast<QLineEdit *>(buildControl(entryDesign, windowWidget.get()));
    entry().setGeometry(old->geometry());
    QWidget::setTabOrder(old, &entry());
    if (firstInTabOrder == old)
        firstInTabOrder = &entry();
    entry().setVisible(old->isVisibleTo(windowWidget.get()));
    tellScreenReaders(*old, QAccessible::ObjectDestroyed);
    tellScreenReaders(entry(), QAccessible::ObjectCreated);
    if (windowWidget->focusWidget() == old)
        entry().setFocus();
    delete old;
    // Those whose holder has gone are forgotten; each of the others attaches anew.
    std::erase_if(entryAttachments, [](const EntryAttachment &each) { return !each.holder; });
    for (const EntryAttachment &each : entryAttachments)
        each.attach(entry());
    giveFreedMemoryBack();
}

void QtWindow::attachToEntry(QObject *holder, std::function<void(QLineEdit &)> attach)
{
    attach(entry());
    entryAttachments.push_back({holder, std::move(attach)});
}

int QtWindow::widthToShow(TextControl control, std::string_view text) const
{
    return control == TextControl::Entry ? entryWidthFor(entry(), qtText(text))
                                         : labelWidthFor(*total, qtText(text));
}

void QtWindow::placeTexts(const Place &entryPlace, const Place &totalPlace, int clientWidth)
{
    entry().setGeometry(entryPlace.left, entryPlace.top, entryPlace.width, entryPlace.height);
    total->setGeometry(totalPlace.left, totalPlace.top, totalPlace.width, totalPlace.height);
    windowWidget->setFixedWidth(clientWidth);
}

void QtWindow::show()
{
    if (firstInTabOrder)
        firstInTabOrder->setFocus();
    windowWidget->show();
}

void QtWindow::unload()
{
    windowWidget->close();
}

void QtWindow::showReport(const char *words, const char *explanation)
{
    QMessageBox box(QMessageBox::Warning, windowWidget->windowTitle(), qtText(translated(words)),
                    QMessageBox::Ok, windowWidget.get());
    if (*explanation)
        box.setInformativeText(qtText(translated(explanation)));
    box.exec();
    host().reportClosed();
}

void QtWindow::end()
{
    QCoreApplication::exit(EXIT_FAILURE);
}

} // namespace addcalc::runtime
