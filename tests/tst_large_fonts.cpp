// SPDX-License-Identifier: MIT
// The window with Qt's high-DPI scaling off and a font DPI above 96, as ctest runs it
// (QT_ENABLE_HIGHDPI_SCALING=0 with QT_FONT_DPI=120 and 192): fonts grow with the DPI, and every
// text must still show whole, at the size its font asks for.
#include "design.h"
#include "toolkit_text.h"
#include "verify_step.h"
#include "widget_fixture.h"
#include "window.h"

#include <QTest>

#include <array>

using addcalc::form::calculatorDesign;
using addcalc::runtime::ControlDesign;
using addcalc::runtime::ControlKind;
using addcalc::runtime::FormDesign;
using addcalc::runtime::qtText;
using addcalc::runtime::QtWindow;

namespace {

// Whether every character of the label's caption lies inside the label and the label inside
// its window, at full height.
QString wholeAndLegible(const QLabel &label)
{
    const QFontMetrics metrics = label.fontMetrics();
    const int needed = std::max(metrics.horizontalAdvance(label.text()),
                                metrics.boundingRect(label.text()).width());
    if (label.contentsRect().width() < needed)
        return QString("the label is %1 px wide for a caption of %2 px")
            .arg(label.contentsRect().width())
            .arg(needed);
    if (label.contentsRect().height() < metrics.height())
        return QString("the label is %1 px high for text of %2 px")
            .arg(label.contentsRect().height())
            .arg(metrics.height());
    if (!label.parentWidget()->rect().contains(label.geometry()))
        return "the label reaches outside its window";
    return {};
}

} // namespace

class TestLargeFonts : public WidgetTest
{
    Q_OBJECT

private slots:
    void placesGrowWithTheFonts();
    void longTotalIsShownWholeAndLegible_data();
    void longTotalIsShownWholeAndLegible();
    void windowWidensWhereEvenItIsTooNarrow();
};

void TestLargeFonts::placesGrowWithTheFonts()
{
    // Without this the test would pass at 96 dpi and prove nothing.
    const int dpi = qEnvironmentVariableIntValue("QT_FONT_DPI");
    QVERIFY2(dpi > 96, "QT_FONT_DPI must be set above 96");
    QCOMPARE(ui().window().logicalDpiX(), dpi);

    // Twips are 1/1440 inch, whatever the screen; every control stands where the design puts it.
    const FormDesign &design = calculatorDesign();
    QCOMPARE(ui().window().size(),
             QSize(qRound(design.clientWidth * dpi / 1440.0),
                   qRound(design.clientHeight * dpi / 1440.0)));
    for (const ControlDesign &control : design.controls) {
        const QWidget *widget = ui().window().findChild<QWidget *>(qtText(control.name));
        QVERIFY(widget);
        QCOMPARE(widget->geometry(), ui().designedPlace(control));
    }
    for (QPushButton *key : ui().window().findChildren<QPushButton *>()) {
        const QRect caption = key->fontMetrics().boundingRect(key->text());
        QVERIFY2(caption.width() < key->width() && caption.height() <= key->height(),
                 qPrintable(key->text() + " does not fit its key"));
    }
    QVERIFY(ui().entry()->height() > ui().entry()->fontMetrics().height());
}

void TestLargeFonts::longTotalIsShownWholeAndLegible_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("caption");

    // clang-format off
    QTest::newRow("zero")                      << "0"                      << "Total: 0";
    QTest::newRow("fifteen digits, negative")  << "-123456789012345"       << "Total: -123456789012345";
    QTest::newRow("tiny negative")             << "-1.23456789012346E-300" << "Total: -1.23456789012346E-300";
    QTest::newRow("largest negative")          << "-1.7976931348623e308"   << "Total: -1.7976931348623E+308";
    // clang-format on
}

void TestLargeFonts::longTotalIsShownWholeAndLegible()
{
    QFETCH(QString, typed);
    QFETCH(QString, caption);

    ui().entry()->setText(typed);
    ui().click({"cmdAdd"});
    QLabel *total = ui().total();
    QCOMPARE(total->text(), caption);
    const QString fault = wholeAndLegible(*total);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
    QCOMPARE(total->font().pointSizeF(), calculatorDesign().font.pointSize);
}

// Where the caption is wider than the whole window, the window widens for as long as it is.
void TestLargeFonts::windowWidensWhereEvenItIsTooNarrow()
{
    // clang-format off
    constexpr std::array controls{
        ControlDesign{"txtNumbers", ControlKind::TextBox, "", 150, 0, 600, 150, {}, 0},
        ControlDesign{"lblTotal", ControlKind::Label, "", 150, 150, 600, 300, {}, 1},
    };
    // clang-format on
    const FormDesign narrow{"frmNarrow", "Narrow", 900, 600, {"MS Sans Serif", 8.25, 400},
                            controls};
    QtWindow window(narrow);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window.widget()));
    const QSize designed = window.widget().size();
    auto *total = window.widget().findChild<QLabel *>("lblTotal");

    window.setTotalCaption("Total: -1.23456789012346E-300");
    const QString fault = wholeAndLegible(*total);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
    QVERIFY(window.widget().width() > designed.width());
    QCOMPARE(window.widget().height(), designed.height());

    window.setTotalCaption("Total: 0");
    QCOMPARE(window.widget().size(), designed);
}

QTEST_MAIN(TestLargeFonts)
#include "tst_large_fonts.moc"
