// SPDX-License-Identifier: MIT
// Where the controls stand in pixels, and where a text too wide for its control puts it: the
// rules every window follows, without a window.
#include "design.h"
#include "layout.h"

#include <QTest>

#include <algorithm>

using addcalc::runtime::clientPlaceOf;
using addcalc::runtime::clientWidthAround;
using addcalc::runtime::ControlDesign;
using addcalc::runtime::Place;
using addcalc::runtime::placeForText;
using addcalc::runtime::placeOf;
using addcalc::window::calculatorDesign;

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

} // namespace

class TestLayout : public QObject
{
    Q_OBJECT

private slots:
    void placesFollowTheDpi_data();
    void placesFollowTheDpi();
    void aWideTextWidensItsControl_data();
    void aWideTextWidensItsControl();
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

QTEST_APPLESS_MAIN(TestLayout)
#include "tst_layout.moc"
