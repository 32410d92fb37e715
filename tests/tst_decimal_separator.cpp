// SPDX-License-Identifier: MIT
// The Qt window under German settings: the key cases with a comma, and the keypad's decimal key.
#include "verify_step.h"
#include "widget_fixture.h"

#include <QApplication>
#include <QTest>

// Qt reads the user's regional settings once, so the German ones are set before the application
// starts, in main() below, and this test replays the key cases with a comma.
class TestDecimalSeparator : public WidgetTest
{
    Q_OBJECT

private slots:
    void keyCases_data();
    void keyCases();
    void keypadDecimalKeyTypesTheComma_data();
    void keypadDecimalKeyTypesTheComma();
};

void TestDecimalSeparator::keyCases_data()
{
    addKeyCaseRows([](const KeyCase &keyCase) { return keyCase.separator == ","; });
}

void TestDecimalSeparator::keyCases()
{
    FETCH_KEY_CASE("window");
    VERIFY_STEP(fixture.replay(keyCase));
}

void TestDecimalSeparator::keypadDecimalKeyTypesTheComma_data()
{
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<QString>("entry");

    // A US keyboard's keypad says ".", a German one's ",": either gives the user's separator.
    // clang-format off
    QTest::newRow("keypad point")       << Qt::Key_Period << Qt::KeyboardModifiers(Qt::KeypadModifier) << "2,5";
    QTest::newRow("keypad comma")       << Qt::Key_Comma  << Qt::KeyboardModifiers(Qt::KeypadModifier) << "2,5";
    QTest::newRow("main point")         << Qt::Key_Period << Qt::KeyboardModifiers()                   << "2.5";
    QTest::newRow("main comma")         << Qt::Key_Comma  << Qt::KeyboardModifiers()                   << "2,5";
    // clang-format on
}

// "2", the key, "5" typed over the selected entry, then "+".
void TestDecimalSeparator::keypadDecimalKeyTypesTheComma()
{
    QFETCH(Qt::Key, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(QString, entry);

    QLineEdit *edit = ui().entry();
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_2);
    QTest::keyClick(edit, key, modifiers);
    QTest::keyClick(edit, Qt::Key_5);
    QCOMPARE(edit->text(), entry);
    if (entry == "2,5") {
        ui().click({"cmdAdd"});
        QCOMPARE(ui().total()->text(), "Total: 2,5");
    }
}

int main(int argc, char **argv)
{
    useOffscreenPlatformUnlessSet();
    qputenv("LC_ALL", "de_DE.UTF-8");
    // A user of German settings who reads English, as the key cases' messages are written.
    qputenv("LANGUAGE", "en");
    QApplication application(argc, argv);
    TestDecimalSeparator test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_decimal_separator.moc"
