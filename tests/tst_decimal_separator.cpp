// SPDX-License-Identifier: MIT
#include "calculator_project.h"
#include "form_host_access.h"
#include "message_box_answer.h"
#include "widget_fixture.h"

#include <QApplication>
#include <QTest>

#include <memory>

using addcalc::runtime::FormHost;
using addcalc::window::calculatorProject;

// Qt reads the user's regional settings once, so the German ones are set before the application
// starts, in main() below.
class TestDecimalSeparator : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void germanSettingsReadAndWriteAComma();

private:
    std::unique_ptr<UnexpectedMessageBoxes> unexpectedBoxes;
};

void TestDecimalSeparator::init()
{
    unexpectedBoxes = std::make_unique<UnexpectedMessageBoxes>();
}

void TestDecimalSeparator::cleanup()
{
    QVERIFY2(unexpectedBoxes->words.isEmpty(), qPrintable(unexpectedBoxes->failure()));
}

void TestDecimalSeparator::germanSettingsReadAndWriteAComma()
{
    FormHost host(calculatorProject());
    host.load();
    FormHostAccess ui{host};

    ui.entry()->setText("0,1");
    ui.click({"cmdAdd"});
    ui.entry()->setText("0,2");
    ui.click({"cmdAdd"});
    QCOMPARE(ui.total()->text(), "Total: 0,3");

    ui.entry()->setText("2,5");
    ui.click({"cmd4"});
    QCOMPARE(ui.entry()->text(), "29");

    MessageBoxAnswer answer;
    ui.entry()->setText("2.5");
    ui.click({"cmd4"});
    QCOMPARE(answer.text, "Type mismatch");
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
