// SPDX-License-Identifier: MIT
#include "verify_step.h"
#include "widget_fixture.h"

#include <QApplication>
#include <QTest>

// Qt reads the user's regional settings once, so the German ones are set before the application
// starts, in main() below, and this test replays the key cases with a comma.
class TestDecimalSeparator : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void keyCases_data();
    void keyCases();

private:
    WidgetFixture fixture;
};

void TestDecimalSeparator::init()
{
    VERIFY_STEP(fixture.start());
}

void TestDecimalSeparator::cleanup()
{
    VERIFY_STEP(fixture.end());
}

void TestDecimalSeparator::keyCases_data()
{
    addKeyCaseRows([](const KeyCase &keyCase) { return keyCase.separator == ","; });
}

void TestDecimalSeparator::keyCases()
{
    FETCH_KEY_CASE("window");
    VERIFY_STEP(fixture.replay(keyCase));
}

int main(int argc, char **argv)
{
    useOffscreenPlatformUnlessSet();
    qputenv("LC_ALL", "de_DE.UTF-8");
    QApplication application(argc, argv);
    TestDecimalSeparator test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_decimal_separator.moc"
