// SPDX-License-Identifier: MIT
// The longest number text a key writes, whole on the screen in the entry and in the label, read
// from the pixels the window shows rather than from the text the control holds. ctest runs it with
// Qt's scaling off at 96, 120, 144 and 192 dpi (QT_FONT_DPI), where fonts and places grow together.
#include "design.h"
#include "widget_fixture.h"

#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QTest>

#include <algorithm>
#include <cstdlib>

using addcalc::form::calculatorDesign;
using addcalc::runtime::ControlDesign;

namespace {

// The first and last column of `area` in which some pixel is darker than mid-grey, as text is on
// an entry's and a window's light background; {-1, -1} for none.
std::pair<int, int> inkColumns(const QImage &image, const QRect &area)
{
    std::pair<int, int> ink{-1, -1};
    for (int x = area.left(); x <= area.right(); ++x)
        for (int y = area.top(); y <= area.bottom(); ++y)
            if (qGray(image.pixel(x, y)) < 128) {
                ink = {ink.first < 0 ? x : ink.first, x};
                break;
            }
    return ink;
}

// How wide `text` is in ink, drawn whole in `font` in black on white at `dpi`.
int inkWidth(const QString &text, const QFont &font, int dpi)
{
    QImage canvas(1, 1, QImage::Format_RGB32);
    const int dotsPerMetre = qRound(dpi / 0.0254);
    canvas.setDotsPerMeterX(dotsPerMetre);
    canvas.setDotsPerMeterY(dotsPerMetre);
    const QFontMetrics metrics(font, &canvas);
    canvas
        = canvas.scaled(metrics.horizontalAdvance(text) + 2 * metrics.height(), metrics.height());
    canvas.fill(Qt::white);
    QPainter painter(&canvas);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(metrics.height(), metrics.ascent(), text);
    painter.end();
    const auto [first, last] = inkColumns(canvas, canvas.rect());
    return last - first + 1;
}

// Whether the control's text shows whole in the window: its ink there, inside the control's
// frame, as wide as the same text drawn whole. A text cut at the control's edge or at the window's
// is narrower. The frame of a line edit is dark enough to count as ink, so it is left out.
QString wholeOnScreen(const QWidget &control, const QString &text)
{
    const QImage shown = control.window()->grab().toImage();
    const int frame = qobject_cast<const QLineEdit *>(&control)
        ? control.style()->pixelMetric(QStyle::PM_DefaultFrameWidth) + 1
        : 0;
    const QRect inside = control.geometry()
                             .adjusted(frame, frame, -frame, -frame)
                             .intersected(control.window()->rect());
    const auto [first, last] = inkColumns(shown, inside);
    const int whole = inkWidth(text, control.font(), control.logicalDpiX());
    if (first < 0 || std::abs(last - first + 1 - whole) > 1)
        return QString("%1: ink from x = %2 to %3 in the window, between %4 and %5, but \"%6\" is "
                       "%7 pixels wide in ink")
            .arg(control.objectName())
            .arg(first)
            .arg(last)
            .arg(inside.left())
            .arg(inside.right())
            .arg(text)
            .arg(whole);
    return {};
}

} // namespace

class TestLongestNumber : public WidgetTest
{
    Q_OBJECT

private slots:
    void wholeInTheEntryAndInTheLabel();
};

void TestLongestNumber::wholeInTheEntryAndInTheLabel()
{
    QWidget &window = ui().window();
    QCOMPARE(window.logicalDpiX(), qEnvironmentVariableIntValue("QT_FONT_DPI"));
    QLabel *total = ui().total();
    const auto click = [&](const char *name) { QTest::mouseClick(ui().key(name), Qt::LeftButton); };

    // The longest text a key writes: its sign, 15 digits and a three-digit exponent, from a number
    // the user typed. A clicked key holds the focus, so no cursor stands in the entry.
    QTest::mouseClick(ui().entry(), Qt::LeftButton);
    QTest::keyClick(ui().entry(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(ui().entry(), "-1.23456789012345E+307");
    click("cmd1");
    const QString longest = "-1.23456789012345E+308";
    QCOMPARE(ui().entry()->text(), longest);
    QString fault = wholeOnScreen(*ui().entry(), longest);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));

    click("cmdAdd");
    QCOMPARE(total->text(), "Total: " + longest);
    fault = wholeOnScreen(*total, total->text());
    QVERIFY2(fault.isEmpty(), qPrintable(fault));

    // Short texts again: the design's places and size.
    click("cmdCE");
    for (const QWidget *control :
         {static_cast<QWidget *>(ui().entry()), static_cast<QWidget *>(total)}) {
        const auto designed = std::ranges::find(
            calculatorDesign().controls, control->objectName().toStdString(), &ControlDesign::name);
        QCOMPARE(control->geometry(), ui().designedPlace(*designed));
    }
    QCOMPARE(window.size(), ui().designedSize(calculatorDesign()));
}

QTEST_MAIN(TestLongestNumber)
#include "tst_longest_number.moc"
