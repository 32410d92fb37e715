// SPDX-License-Identifier: MIT
// How every window runs the calculator's procedures, without a window: the report of an error,
// the click that comes while a report is open, and the end after an error nobody expected.
#include "design.h"
#include "events.h"
#include "form_host.h"
#include "headless_runtime.h"

#include <QTest>

#include <functional>
#include <stdexcept>

using addcalc::runtime::Event;
using addcalc::runtime::FormHost;
using addcalc::runtime::FormObject;
using addcalc::runtime::FormsRuntime;
using addcalc::runtime::HeadlessRuntime;
using addcalc::runtime::Project;

namespace {

// Stands in for a toolkit's message box and its way of ending; `whileOpen` runs as if the user
// did something while the report is open. A message box returns once the user answers it; a
// page's dialog returns at once and closes later, when the test says so.
struct RecordingToolkit final : FormHost::Toolkit
{
    bool closesLater = false;
    QStringList reports;
    QStringList explanations;
    int ends = 0;
    std::function<void()> whileOpen;

    void showReport(const char *words, const char *explanation) override
    {
        reports << QString::fromUtf8(words);
        explanations << QString::fromUtf8(explanation);
        if (whileOpen)
            whileOpen();
        if (!closesLater)
            host().reportClosed();
    }
    void end() override { ++ends; }
};

// A window object whose every event throws what `fail` throws.
class FailingForm final : public FormObject
{
public:
    explicit FailingForm(std::function<void()> fail) : fail(std::move(fail)) { }
    void raise(std::string_view, Event) override { fail(); }

private:
    std::function<void()> fail;
};

Project projectWith(std::function<std::unique_ptr<FormObject>(FormsRuntime &)> createForm)
{
    return {"org.addcalc.Test",   "test", "1.0", {0, nullptr}, addcalc::form::calculatorDesign(),
            std::move(createForm)};
}

} // namespace

class TestFormHost : public QObject
{
    Q_OBJECT

private slots:
    void anErrorIsReportedAndTheUserCarriesOn();
    void noKeyRunsWhileAReportIsOpen();
    void aReportThatClosesLaterHoldsTheKeysTillThen();
    void anUnknownErrorEndsTheProgram_data();
    void anUnknownErrorEndsTheProgram();
};

void TestFormHost::anErrorIsReportedAndTheUserCarriesOn()
{
    HeadlessRuntime window;
    RecordingToolkit toolkit;
    FormHost host(projectWith(addcalc::form::createCalculatorForm), window, toolkit);
    host.load();
    QVERIFY(window.shown);

    window.entry = "12abc";
    host.dispatch("cmdAdd", Event::Click);
    QCOMPARE(toolkit.reports, QStringList{"Type mismatch"});
    QVERIFY(!toolkit.explanations.constFirst().isEmpty());
    QCOMPARE(window.entry, "12abc");
    QCOMPARE(window.caption, "Total: 0");

    host.dispatch("cmdCC", Event::Click);
    QCOMPARE(window.entry, "0");
    QCOMPARE(toolkit.ends, 0);
    QVERIFY(!host.failed());
}

void TestFormHost::noKeyRunsWhileAReportIsOpen()
{
    HeadlessRuntime window;
    RecordingToolkit toolkit;
    FormHost host(projectWith(addcalc::form::createCalculatorForm), window, toolkit);
    host.load();

    // A screen reader presses "CC", and then "+" again, while the report of "+" is open.
    toolkit.whileOpen = [&] {
        host.dispatch("cmdCC", Event::Click);
        host.dispatch("cmdAdd", Event::Click);
    };
    window.entry = "1x";
    host.dispatch("cmdAdd", Event::Click);
    QCOMPARE(toolkit.reports, QStringList{"Type mismatch"});
    QCOMPARE(window.entry, "1x");

    // Once it is dismissed, keys run again.
    toolkit.whileOpen = nullptr;
    host.dispatch("cmdCC", Event::Click);
    QCOMPARE(window.entry, "0");
}

void TestFormHost::anUnknownErrorEndsTheProgram_data()
{
    QTest::addColumn<std::function<void()>>("fail");
    QTest::addColumn<QString>("words");
    QTest::addColumn<bool>("closesLater");

    const std::function<void()> standard = [] { throw std::logic_error("broken"); };
    const std::function<void()> other = [] { throw 42; };
    QTest::newRow("a standard exception") << standard << "broken" << false;
    QTest::newRow("anything else") << other << "Unexpected error" << false;
    QTest::newRow("a report that closes later") << standard << "broken" << true;
}

void TestFormHost::anUnknownErrorEndsTheProgram()
{
    QFETCH(std::function<void()>, fail);
    QFETCH(QString, words);
    QFETCH(bool, closesLater);

    HeadlessRuntime window;
    RecordingToolkit toolkit;
    toolkit.closesLater = closesLater;
    FormHost host(projectWith([&](FormsRuntime &) { return std::make_unique<FailingForm>(fail); }),
                  window, toolkit);
    host.load();
    QCOMPARE(toolkit.reports, QStringList{words});
    QCOMPARE(toolkit.explanations, QStringList{""});
    QVERIFY(host.failed());
    // The program ends once the user has read the report, and only once.
    if (closesLater) {
        QCOMPARE(toolkit.ends, 0);
        host.reportClosed();
    }
    host.reportClosed();
    QCOMPARE(toolkit.ends, 1);
}

void TestFormHost::aReportThatClosesLaterHoldsTheKeysTillThen()
{
    HeadlessRuntime window;
    RecordingToolkit toolkit;
    toolkit.closesLater = true;
    FormHost host(projectWith(addcalc::form::createCalculatorForm), window, toolkit);
    host.load();

    window.entry = "1x";
    host.dispatch("cmdAdd", Event::Click);
    // The report is still open after the click that raised it has run its course.
    host.dispatch("cmdCC", Event::Click);
    host.dispatch("cmdAdd", Event::Click);
    QCOMPARE(toolkit.reports, QStringList{"Type mismatch"});
    QCOMPARE(window.entry, "1x");

    host.reportClosed();
    host.dispatch("cmdCC", Event::Click);
    QCOMPARE(window.entry, "0");
    QCOMPARE(toolkit.ends, 0);
}

QTEST_APPLESS_MAIN(TestFormHost)
#include "tst_form_host.moc"
