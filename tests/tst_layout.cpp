// SPDX-License-Identifier: MIT
// Where the controls stand in pixels, and where a text too wide for its control puts it: the
// rules every window follows, without a window.
#include "design.h"
#include "layout.h"
#include "toolkit_window.h"

#include <QTest>

#include <algorithm>

using addcalc::form::calculatorDesign;
using addcalc::runtime::clientPlaceOf;
using addcalc::runtime::clientWidthAround;
using addcalc::runtime::ControlDesign;
using addcalc::runtime::Place;
using addcalc::runtime::placeForText;
using addcalc::runtime::placeOf;
using addcalc::runtime::ToolkitWindow;

Q_DECLARE_METATYPE(Place)

namespace QTest {
template <> char *toString(const Place &place)
{
    return qstrdup(QByteArray::number(place.left) + ',' + QByteArray::number(place.top) + ' '
                   + QByteArray::number(place.width) + 'x' + QByteArray::number(place.height));
}
} // namespace QTest

namespace {

const ControlDesign &control(std::string_view name)
{
    return *std::ranges::find(calculatorDesign().controls, name, &ControlDesign::name);
}

// A toolkit whose every character is ten pixels wide, with no frame; it notes any text written
// into a control too narrow to show it whole.
class TenPixelToolkit final : public ToolkitWindow
{
public:
    TenPixelToolkit() : ToolkitWindow(calculatorDesign()) { placeAt(96, 96); }

    void show() override { }
    void unload() override { }

    std::string texts[2] = {"0", "Total: 0"};
    Place places[2]
        = {placeOf(control("txtNumbers"), 96, 96), placeOf(control("lblTotal"), 96, 96)};
    int clientWidth = 217;
    bool shownCut = false;

private:
    static size_t index(TextControl control) { return control == TextControl::Entry ? 0 : 1; }

    std::string text(TextControl control) const override { return texts[index(control)]; }
    void writeText(TextControl control, std::string_view text) override
    {
        shownCut = shownCut || widthToShow(control, text) > places[index(control)].width;
        texts[index(control)] = text;
    }
    int widthToShow(TextControl, std::string_view text) const override
    {
        return 10 * static_cast<int>(text.size());
    }
    void placeTexts(const Place &entry, const Place &total, int width) override
    {
        places[0] = entry;
        places[1] = total;
        clientWidth = width;
    }
};

} // namespace

class TestLayout : public QObject
{
    Q_OBJECT

private slots:
    void placesFollowTheDpi_data();
    void placesFollowTheDpi();
    void aWideTextWidensItsControl_data();
    void aWideTextWidensItsControl();
    void everyToolkitShowsKeyWrittenTextsWhole();
};

void TestLayout::placesFollowTheDpi_data()
{
    QTest::addColumn<int>("dpi");
    QTest::addColumn<Place>("client");
    QTest::addColumn<Place>("entry");
    QTest::addColumn<Place>("plusKey");

    // Each length goes to the nearest pixel: 225 twips are 18.75 pixels at 120 dpi, 22.5 at 144.
    // clang-format off
    QTest::newRow("96")  << 96  << Place{0, 0, 217, 267} << Place{48, 15, 121, 23} << Place{88, 215, 81, 33};
    QTest::newRow("120") << 120 << Place{0, 0, 271, 334} << Place{60, 19, 151, 29} << Place{110, 269, 101, 41};
    QTest::newRow("144") << 144 << Place{0, 0, 326, 401} << Place{72, 23, 182, 35} << Place{132, 323, 122, 50};
    QTest::newRow("192") << 192 << Place{0, 0, 434, 534} << Place{96, 30, 242, 46} << Place{176, 430, 162, 66};
    // clang-format on
}

void TestLayout::placesFollowTheDpi()
{
    QFETCH(int, dpi);
    QFETCH(Place, client);
    QFETCH(Place, entry);
    QFETCH(Place, plusKey);

    QCOMPARE(clientPlaceOf(calculatorDesign(), dpi, dpi), client);
    QCOMPARE(placeOf(control("txtNumbers"), dpi, dpi), entry);
    QCOMPARE(placeOf(control("cmdAdd"), dpi, dpi), plusKey);
    // Across and down apart: a screen's two DPIs need not agree.
    QCOMPARE(placeOf(control("txtNumbers"), dpi, 96), (Place{entry.left, 15, entry.width, 23}));
}

void TestLayout::aWideTextWidensItsControl_data()
{
    QTest::addColumn<int>("neededWidth");
    QTest::addColumn<Place>("place");
    QTest::addColumn<int>("clientWidth");

    // The label at 96 dpi: 90 pixels wide, 80 from the window's left edge, in a window 217 wide.
    // clang-format off
    QTest::newRow("narrower: as designed")                   << 40  << Place{80, 48, 90, 20}  << 217;
    QTest::newRow("just fits: as designed")                  << 90  << Place{80, 48, 90, 20}  << 217;
    QTest::newRow("a pixel more: one pixel to the left")     << 91  << Place{79, 48, 91, 20}  << 217;
    QTest::newRow("the whole margin")                        << 170 << Place{0, 48, 170, 20}  << 217;
    QTest::newRow("past the margin: to the right")           << 200 << Place{0, 48, 200, 20}  << 217;
    QTest::newRow("past the window: the window widens")      << 300 << Place{0, 48, 300, 20}  << 300;
    // clang-format on
}

void TestLayout::aWideTextWidensItsControl()
{
    QFETCH(int, neededWidth);
    QFETCH(Place, place);
    QFETCH(int, clientWidth);

    const Place designed = placeOf(control("lblTotal"), 96, 96);
    QCOMPARE(placeForText(designed, neededWidth), place);
    // Beside the entry as designed, whichever reaches further sets the window's width.
    QCOMPARE(clientWidthAround(217, {placeOf(control("txtNumbers"), 96, 96), place}), clientWidth);
}

void TestLayout::everyToolkitShowsKeyWrittenTextsWhole()
{
    TenPixelToolkit window;
    const Place entryDesigned = window.places[0];
    const Place totalDesigned = window.places[1];

    // 220 pixels: past the entry's margin and the window by three pixels.
    window.setEntryText("-1.23456789012345E+308");
    QCOMPARE(window.places[0], (Place{0, 15, 220, 23}));
    QCOMPARE(window.places[1], totalDesigned);
    QCOMPARE(window.clientWidth, 220);

    // Fitting the total leaves the entry as wide as its text still needs.
    window.setTotalCaption("Total: -1.23456789012345E+308");
    QCOMPARE(window.places[0], (Place{0, 15, 220, 23}));
    QCOMPARE(window.places[1], (Place{0, 48, 290, 20}));
    QCOMPARE(window.clientWidth, 290);

    // Text the user typed is measured as it stands when a key writes the other control.
    window.texts[0] = "123456789012345";
    window.setTotalCaption("Total: 0");
    QCOMPARE(window.places[0], (Place{19, 15, 150, 23}));
    QCOMPARE(window.places[1], totalDesigned);
    QCOMPARE(window.clientWidth, 217);

    window.setEntryText("0");
    QCOMPARE(window.places[0], entryDesigned);
    QCOMPARE(window.entryText(), std::string("0"));
    QVERIFY(!window.shownCut);
}

QTEST_APPLESS_MAIN(TestLayout)
#include "tst_layout.moc"
