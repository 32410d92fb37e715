// SPDX-License-Identifier: MIT
// What one mouse click on a key of the real window costs: the press and release on the
// QPushButton, the procedure it runs, the text it changes, and the repaint that follows, up to the
// point where the changed widgets have painted into the window's backing store. And what an entry
// of megabytes costs while idle, for a key and for "CC".
#include "calculator_project.h"
#include "form_host.h"
#include "heap.h"
#include "paint_counter.h"
#include "window.h"

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <functional>
#include <memory>
#include <string>

#include <sys/resource.h>
#include <unistd.h>

using addcalc::runtime::HostedWindow;
using addcalc::runtime::QtWindow;

namespace {

struct Window
{
    std::unique_ptr<HostedWindow<QtWindow>> form;
    QLabel *total = nullptr;
    PaintCounter entryPaints;
    PaintCounter totalPaints;

    QWidget &widget() const { return form->toolkitWindow.widget(); }
    QPushButton *key(const char *name) const { return widget().findChild<QPushButton *>(name); }
    // Asked for each time: once the entry has held a long text, the program's next write
    // replaces it with a fresh line edit.
    QLineEdit *entry() const { return &form->toolkitWindow.entry(); }
};

// The entry a key meets: digit keys keep typing into a number of one to ten digits; the other
// keys meet a typed number, as they would after the user keyed one in. "CE" also meets a total
// that is not zero, or its caption would not change.
struct KeyCase
{
    const char *control;
    bool typing;
    bool changesTotal;
    const char *addedBefore = nullptr;
};

void setEntryUntimed(Window *window, const QString &text)
{
    window->entry()->setText(text);
    QCoreApplication::processEvents();
}

void clickAndRepaint(benchmark::State &state, Window *window, KeyCase key)
{
    QPushButton *button = window->key(key.control);
    setEntryUntimed(window, QStringLiteral("1"));
    for (auto _ : state) {
        state.PauseTiming();
        if (key.addedBefore) {
            setEntryUntimed(window, QString::fromUtf8(key.addedBefore));
            QTest::mouseClick(window->key("cmdAdd"), Qt::LeftButton);
        }
        if (!key.typing || window->entry()->text().size() >= 10)
            setEntryUntimed(window, QStringLiteral("123"));
        const int entryBefore = window->entryPaints.paints;
        const int totalBefore = window->totalPaints.paints;
        state.ResumeTiming();

        QTest::mouseClick(button, Qt::LeftButton);
        QCoreApplication::processEvents();

        state.PauseTiming();
        // A click whose repaint has not happened yet would be measured too cheaply.
        if (window->entryPaints.paints == entryBefore
            || (key.changesTotal && window->totalPaints.paints == totalBefore)) {
            state.SkipWithError("the click did not repaint what it changed");
            break;
        }
        state.ResumeTiming();
    }
}

double cpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec)
        + double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

double residentMegabytes()
{
    long pages = 0;
    long resident = 0;
    if (FILE *statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2)
            resident = 0;
        std::fclose(statm);
    }
    return double(resident) * double(getpagesize()) / 1e6;
}

double secondsFor(const std::function<void()> &step)
{
    QElapsedTimer clock;
    clock.start();
    step();
    QCoreApplication::processEvents();
    return double(clock.nsecsElapsed()) / 1e9;
}

// How long a click on `key` takes to show the error report it raises, which is then answered.
double secondsToReport(QPushButton *key)
{
    QElapsedTimer clock;
    double shownAfter = -1;
    QTimer poll;
    poll.setInterval(1);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        shownAfter = double(clock.nsecsElapsed()) / 1e9;
        box->button(QMessageBox::Ok)->click();
    });
    poll.start();
    clock.start();
    QTest::mouseClick(key, Qt::LeftButton);
    return shownAfter;
}

// A very long entry, pasted as a user would paste it: the same digit over and over, into the
// focused entry. Then, as counters: the CPU it takes while nothing happens, the memory it holds,
// how long a typed key and a click on "CC" take with their repaints, how long "+" takes to report
// that such a number overflows, and the memory left after "CC".
void longEntry(benchmark::State &state, Window *window, int megabytes)
{
    constexpr int idleMs = 3000;
    for (auto _ : state) {
        setEntryUntimed(window, QString());
        window->entry()->setFocus();
        QGuiApplication::clipboard()->setText(QString(megabytes * 1'000'000, u'7'));
        state.counters["paste_s"] = secondsFor([window] { window->entry()->paste(); });
        QGuiApplication::clipboard()->clear();

        const double cpuBefore = cpuSeconds();
        QTest::qWait(idleMs);
        state.counters["idle_cpu_%"] = 100 * (cpuSeconds() - cpuBefore) / (idleMs / 1000.0);
        state.counters["rss_MB"] = residentMegabytes();

        state.counters["key_s"]
            = secondsFor([window] { QTest::keyClick(window->entry(), Qt::Key_7); });
        if (window->entry()->text().size() != megabytes * 1'000'000 + 1) {
            state.SkipWithError("the entry lost some of what was pasted or typed");
            break;
        }
        state.counters["+_report_s"] = secondsToReport(window->key("cmdAdd"));
        state.counters["CC_s"]
            = secondsFor([window] { QTest::mouseClick(window->key("cmdCC"), Qt::LeftButton); });
        QTest::qWait(1000);
        state.counters["rss_after_CC_MB"] = residentMegabytes();
        if (window->entry()->text() != QStringLiteral("0"))
            state.SkipWithError("\"CC\" did not clear the entry");
    }
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // As the program does at its start.
    addcalc::runtime::keepFreedMemoryInTheHeap();
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);

    Window calculator;
    const addcalc::runtime::Project &project = addcalc::form::calculatorProject();
    calculator.form = std::make_unique<HostedWindow<QtWindow>>(project, project.startupForm);
    calculator.form->host.load();
    if (!QTest::qWaitForWindowExposed(&calculator.widget()))
        return 1;
    calculator.total = calculator.widget().findChild<QLabel *>("lblTotal");
    // On every entry the window makes: "CC" after a long entry puts a fresh one in its place.
    PaintCounter *entryPaints = &calculator.entryPaints;
    calculator.form->toolkitWindow.attachToEntry(
        entryPaints, [entryPaints](QLineEdit &entry) { entry.installEventFilter(entryPaints); });
    calculator.total->installEventFilter(&calculator.totalPaints);

    benchmark::RegisterBenchmark("click_repaint/digit 7", clickAndRepaint, &calculator,
                                 KeyCase{"cmd7", true, false});
    benchmark::RegisterBenchmark("click_repaint/0", clickAndRepaint, &calculator,
                                 KeyCase{"cmd0", true, false});
    benchmark::RegisterBenchmark("click_repaint/+", clickAndRepaint, &calculator,
                                 KeyCase{"cmdAdd", false, true});
    benchmark::RegisterBenchmark("click_repaint/CC", clickAndRepaint, &calculator,
                                 KeyCase{"cmdCC", false, false});
    benchmark::RegisterBenchmark("click_repaint/CE", clickAndRepaint, &calculator,
                                 KeyCase{"cmdCE", false, true, "45"});
    for (int megabytes : {1, 2, 10}) {
        const std::string name = "long_entry/" + std::to_string(megabytes) + " MB";
        benchmark::RegisterBenchmark(name.c_str(), longEntry, &calculator, megabytes)
            ->Iterations(1)
            ->Unit(benchmark::kSecond);
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
