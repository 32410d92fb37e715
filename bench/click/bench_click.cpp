// SPDX-License-Identifier: MIT
// What one mouse click on a key of the real window costs: the press and release on the
// QPushButton, the procedure it runs, the text it changes, and the repaint that follows, up to the
// point where the changed widgets have painted into the window's backing store.
#include "calculator_project.h"
#include "qt_form_host.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <benchmark/benchmark.h>

#include <memory>

using addcalc::runtime::FormHost;

namespace {

class PaintCounter : public QObject
{
public:
    int paints = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return QObject::eventFilter(watched, event);
    }
};

struct Window
{
    std::unique_ptr<FormHost> host;
    QLineEdit *entry = nullptr;
    QLabel *total = nullptr;
    PaintCounter entryPaints;
    PaintCounter totalPaints;

    QWidget &widget() const { return host->runtime().window(); }
    QPushButton *key(const char *name) const { return widget().findChild<QPushButton *>(name); }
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
    window->entry->setText(text);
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
        if (!key.typing || window->entry->text().size() >= 10)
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

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);

    Window calculator;
    calculator.host = std::make_unique<FormHost>(addcalc::window::calculatorProject());
    calculator.host->load();
    if (!QTest::qWaitForWindowExposed(&calculator.widget()))
        return 1;
    calculator.entry = calculator.widget().findChild<QLineEdit *>("txtNumbers");
    calculator.total = calculator.widget().findChild<QLabel *>("lblTotal");
    calculator.entry->installEventFilter(&calculator.entryPaints);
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
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
