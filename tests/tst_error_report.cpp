// SPDX-License-Identifier: MIT
// The Qt window's reports: a failing key, keys while a report is open, and an unknown error.
#include "calculator_project.h"
#include "verify_step.h"
#include "widget_fixture.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QEventLoop>
#include <QTest>

#include <memory>
#include <stdexcept>

using addcalc::form::calculatorProject;
using addcalc::runtime::FormObject;
using addcalc::runtime::FormsRuntime;
using addcalc::runtime::Project;

namespace {

// A window object whose "1" key raises something the calculator knows nothing of.
class BrokenForm final : public FormObject
{
public:
    explicit BrokenForm(FormsRuntime &forms) : forms(forms) { }

    void raise(std::string_view source, addcalc::runtime::Event) override
    {
        if (source == "Form")
            forms.show();
        if (source == "cmd1")
            throw std::logic_error("Internal error in key 1");
    }

private:
    FormsRuntime &forms;
};

} // namespace

class TestErrorReport : public WidgetTest
{
    Q_OBJECT

private slots:
    void failingKeyIsReportedAndChangesNothing_data();
    void failingKeyIsReportedAndChangesNothing();
    void keysDoNothingWhileTheReportIsOpen_data();
    void keysDoNothingWhileTheReportIsOpen();
    void unknownErrorIsReportedAndEndsTheProgram();
    void closingFromTheFrameEndsTheProgram();
};

void TestErrorReport::failingKeyIsReportedAndChangesNothing_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("words");
    QTest::addColumn<QString>("explanation");

    const QString notANumber = "The entry is not a number, so the total is unchanged.";
    const QString tooLarge = "The number is too large, so the total is unchanged.";
    // clang-format off
    QTest::newRow("letters, plus")                 << "abc"      << "cmdAdd" << "Type mismatch" << notANumber;
    QTest::newRow("empty, digit")                  << ""         << "cmd3"   << "Type mismatch" << notANumber;
    QTest::newRow("out of range, 0")               << "1e400"    << "cmd0"   << "Overflow"      << tooLarge;
    QTest::newRow("digit past the largest double") << "1.7e308"  << "cmd9"   << "Overflow"      << tooLarge;
    QTest::newRow("sum past the largest double")   << "1.79e308" << "cmdAdd" << "Overflow"      << tooLarge;
    // clang-format on
}

void TestErrorReport::failingKeyIsReportedAndChangesNothing()
{
    QFETCH(QString, typed);
    QFETCH(QString, key);
    QFETCH(QString, words);
    QFETCH(QString, explanation);

    // A large total first, so that adding a large entry overflows.
    ui().entry()->setText("1.7e308");
    ui().click({"cmdAdd"});
    const QString totalBefore = ui().total()->text();
    ui().entry()->setText(typed);

    // The answer is made before the click because the report opens during the click; `seen` then
    // counts how many reports it met.
    MessageBoxAnswer answer;
    ui().click({key});

    QCOMPARE(answer.seen, 1);
    QCOMPARE(answer.title, "Addition Calculator");
    QCOMPARE(answer.text, words);
    QCOMPARE(answer.informativeText, explanation);
    QVERIFY(answer.modal);
    // A failing key leaves both the entry and the total exactly as they were.
    QCOMPARE(ui().entry()->text(), typed);
    QCOMPARE(ui().total()->text(), totalBefore);
    QVERIFY(ui().window().isVisible());
    // A known error is only reported: the host is not marked failed, so the program goes on.
    QVERIFY(!fixture.host().failed());

    // And the calculator goes on from there.
    ui().click({"cmdCC", "cmd2", "cmdCE", "cmd4", "cmdAdd"});
    QCOMPARE(ui().total()->text(), "Total: 4");
}

// The box shuts out the mouse and the keyboard, but a click can come another way: from a screen
// reader, or from code.
void TestErrorReport::keysDoNothingWhileTheReportIsOpen_data()
{
    QTest::addColumn<QString>("how");
    // clang-format off
    QTest::newRow("screen reader's press action") << "accessible press";
    QTest::newRow("click()")                      << "click";
    QTest::newRow("animateClick()")               << "animated click";
    // clang-format on
}

void TestErrorReport::keysDoNothingWhileTheReportIsOpen()
{
    QFETCH(QString, how);

    ui().entry()->setText("12");
    ui().click({"cmdAdd"});
    ui().entry()->setText("abc");

    MessageBoxAnswer answer;
    QString entryWhileOpen;
    QString totalWhileOpen;
    // This runs while the report is open, pressing each key in turn by the row's route, and
    // records what the window shows before the report closes.
    answer.whileOpen = [&] {
        for (const char *name : {"cmdCE", "cmd5", "cmdAdd", "cmdCC"}) {
            QPushButton *key = ui().key(name);
            if (how == "accessible press") {
                QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(key);
                QVERIFY(accessible && accessible->actionInterface());
                accessible->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
            } else if (how == "click") {
                key->click();
            } else {
                key->animateClick();
            }
            // Waits, processing events for up to 5 s, until the key is up again, so that an
            // animated click has had its chance to run before the next key is pressed.
            QTRY_VERIFY_WITH_TIMEOUT(!key->isDown(), 5000);
        }
        entryWhileOpen = ui().entry()->text();
        totalWhileOpen = ui().total()->text();
    };
    // "abc" cannot be added, so this "+" opens the report and `whileOpen` runs. The total stays at
    // the 12 added just before.
    ui().click({"cmdAdd"});

    QCOMPARE(answer.seen, 1);
    QCOMPARE(entryWhileOpen, "abc");
    QCOMPARE(totalWhileOpen, "Total: 12");
    // Nor does a click behind the box run once the box is gone.
    QCoreApplication::processEvents();
    QCOMPARE(ui().entry()->text(), "abc");
    QCOMPARE(ui().total()->text(), "Total: 12");
    QVERIFY(!fixture.host().failed());
}

void TestErrorReport::unknownErrorIsReportedAndEndsTheProgram()
{
    // Keeps the calculator's icon and startup design but builds a `BrokenForm`, whose "1" key
    // throws a `std::logic_error`.
    const Project broken{
        .applicationId = "test",
        .commandName = "test",
        .version = "0",
        .icon = calculatorProject().icon,
        .startupForm = calculatorProject().startupForm,
        .createForm = [](FormsRuntime &forms) { return std::make_unique<BrokenForm>(forms); },
    };
    VERIFY_STEP(fixture.load(broken));
    MessageBoxAnswer answer;

    // A local loop, so that the end the host causes after an unknown error shows up as this loop's
    // status. The 5 s timer exits with -1, so a program that does not end fails the test instead
    // of hanging.
    QEventLoop loop;
    // The click is queued to run inside the loop, since the error is expected to end that loop.
    QTimer::singleShot(0, [&] { ui().click({"cmd1"}); });
    QTimer::singleShot(5000, [&] { loop.exit(-1); });
    const int status = loop.exec();

    QCOMPARE(answer.seen, 1);
    QCOMPARE(answer.title, "Addition Calculator");
    QCOMPARE(answer.text, "Internal error in key 1");
    QVERIFY(fixture.host().failed());
    QCOMPARE(status, EXIT_FAILURE);
}

// As "Off" does (tst_keys, tst_end_to_end): the event loop ends with status 0.
void TestErrorReport::closingFromTheFrameEndsTheProgram()
{

    // Closing is queued to run inside `exec()`. The 5 s timer returns -1 if closing does not end
    // the loop.
    QTimer::singleShot(0, [&] { ui().window().close(); });
    QTimer::singleShot(5000, [] { QCoreApplication::exit(-1); });
    QCOMPARE(QCoreApplication::exec(), 0);
    QVERIFY(!ui().window().isVisible());
}

QTEST_MAIN(TestErrorReport)
#include "tst_error_report.moc"
