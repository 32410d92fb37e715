// SPDX-License-Identifier: MIT
// The Qt window turned right to left: places as designed, numbers read left to right.
#include "design.h"
#include "toolkit_text.h"
#include "widget_fixture.h"

#include <QApplication>
#include <QImage>
#include <QTest>

using addcalc::form::calculatorDesign;
using addcalc::runtime::ControlDesign;
using addcalc::runtime::qtText;

namespace {

int cursorX(QLineEdit *entry)
{
    // QLineEdit places its text as it paints.
    entry->repaint();
    return entry->inputMethodQuery(Qt::ImCursorRectangle).toRect().center().x();
}

// The entry's text with "|" at the cursor.
QString marked(const QLineEdit *entry)
{
    return entry->text().insert(entry->cursorPosition(), u'|');
}

// The leftmost and rightmost columns where a widget draws anything but its background.
std::pair<int, int> inkColumns(QWidget *widget)
{
    const QImage picture = widget->grab().toImage();
    const QRgb background = picture.pixel(0, 0);
    int left = picture.width();
    int right = -1;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            if (picture.pixel(x, y) != background) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
        }
    }
    return {left, right};
}

} // namespace

// The window as a right-to-left language (Arabic, Hebrew, Persian) turns the application: Qt's
// own translation for such a language sets this layout direction.
class TestRightToLeft : public WidgetTest
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void controlsKeepTheDesignsPlaces();
    void entryAndTotalStandAtTheRight();
    void numbersReadLeftToRight_data();
    void numbersReadLeftToRight();
};

void TestRightToLeft::initTestCase()
{
    QApplication::setLayoutDirection(Qt::RightToLeft);
}

void TestRightToLeft::init()
{
    WidgetTest::init();
    if (!QTest::currentTestFailed())
        QCOMPARE(ui().window().layoutDirection(), Qt::RightToLeft);
}

void TestRightToLeft::controlsKeepTheDesignsPlaces()
{
    for (const ControlDesign &design : calculatorDesign().controls) {
        const QString name = qtText(design.name);
        const QWidget *control = ui().window().findChild<QWidget *>(name);
        QVERIFY2(control, qPrintable(name));
        QCOMPARE(control->geometry(), ui().designedPlace(design));
    }
}

void TestRightToLeft::entryAndTotalStandAtTheRight()
{
    QLineEdit *entry = ui().entry();
    const QRect inside = entry->contentsRect();
    const int endOfZero = cursorX(entry);
    QVERIFY2(endOfZero > inside.right() - 8,
             qPrintable(QString("the end of 0 at %1 of %2").arg(endOfZero).arg(inside.right())));

    // A word of the language itself starts at the right, as the number does.
    entry->setText(QStringLiteral(u"\u05E9\u05DC\u05D5\u05DD"));
    entry->setCursorPosition(0);
    QVERIFY(cursorX(entry) > inside.right() - 8);

    ui().click({"cmdCC", "cmd1", "cmd2", "cmdAdd"});
    QLabel *total = ui().total();
    QCOMPARE(total->text(), "Total: 12");
    const auto [left, right] = inkColumns(total);
    QVERIFY2(right > total->width() - 8 && left > total->width() / 4,
             qPrintable(QString("the total drawn from %1 to %2 of %3")
                            .arg(left)
                            .arg(right)
                            .arg(total->width())));
}

// Keys, typing and arrows over a number do what they do under a left-to-right language.
void TestRightToLeft::numbersReadLeftToRight_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QKeySequence>("keys");
    QTest::addColumn<QString>("after");

    // clang-format off
    QTest::newRow("minus five")             << "-5"   << QKeySequence()                  << "-5|";
    QTest::newRow("a decimal")              << "12.5" << QKeySequence()                  << "12.5|";
    QTest::newRow("left over digits")       << "123"  << QKeySequence("Left, Left")      << "1|23";
    QTest::newRow("right from the start")   << "123"  << QKeySequence("Home, Right")     << "1|23";
    QTest::newRow("right past the minus")   << "-5"   << QKeySequence("Home, Right")     << "-|5";
    QTest::newRow("left past the point")    << "12.5" << QKeySequence("Left, Left")      << "12|.5";
    QTest::newRow("backspace at the point") << "12.5" << QKeySequence("Left, Backspace") << "12|5";
    // clang-format on
}

void TestRightToLeft::numbersReadLeftToRight()
{
    QFETCH(QString, typed);
    QFETCH(QKeySequence, keys);
    QFETCH(QString, after);

    QLineEdit *entry = ui().entry();
    entry->setFocus();
    entry->clear();
    QTest::keyClicks(entry, typed);
    for (int i = 0; i < keys.count(); ++i)
        QTest::keySequence(entry, QKeySequence(keys[i]));
    QCOMPARE(marked(entry), after);

    // Each character stands to the right of the one before it, and the last at the right edge.
    int previous = -1;
    for (int position = 0; position <= entry->text().size(); ++position) {
        entry->setCursorPosition(position);
        QVERIFY2(cursorX(entry) > previous, qPrintable(QString("at %1").arg(position)));
        previous = cursorX(entry);
    }
    QVERIFY(previous > entry->contentsRect().right() - 8);
}

QTEST_MAIN(TestRightToLeft)
#include "tst_right_to_left.moc"
