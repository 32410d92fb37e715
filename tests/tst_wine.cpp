// SPDX-License-Identifier: MIT
// A Windows program, 64- or 32-bit, under Wine, in an X server and a Wine prefix of the tests' own,
// used as a person would: real clicks on its keys and typing into its entry. What it shows is read
// back from its windows by a helper program that runs in the same Wine
// (tests/wine/wine_driver.cpp).
#include "design.h"
#include "key_cases.h"
#include "verify_step.h"
#include "wine_annotations.h"
#include "wine_session.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QHash>
#include <QTest>

#include <cstdlib>

namespace {

constexpr int exitTimeoutMs = 10000;

// What a message says below the error's name.
const QHash<QString, QString> explanations{
    {"Type mismatch", "The entry is not a number, so the total is unchanged."},
    {"Overflow", "The number is too large, so the total is unchanged."},
};

} // namespace

class TestWine : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void cleanupTestCase();

    void keyCases_data();
    void keyCases();
    void tabOrderWalksTheKeys();
    void longestNumberIsWholeOnScreen_data();
    void longestNumberIsWholeOnScreen();
    void endsWithStatusZero_data();
    void endsWithStatusZero();
    void pastedTextIsKeptWholeAndKeysGoOn();
    void totalCopiesItsNumberAlone_data();
    void totalCopiesItsNumberAlone();
    void liveRegionsSayWhatKeysWrite();

private:
    QString setDecimalSeparator(const QString &separator);
    QString setScreenDpi(int dpi);
    QString expectWholeOnScreen(const QString &control, int dpi);

    WineSession wine;
    bool separatorChanged = false;
    bool dpiChanged = false;
};

void TestWine::initTestCase()
{
    VERIFY_STEP(wine.ready());
    VERIFY_STEP(wine.start());
}

void TestWine::cleanup()
{
    if (wine.program.state() != QProcess::NotRunning) {
        wine.program.kill();
        wine.program.waitForFinished();
    }
    // So that the next test's window cannot be mistaken for this one's, still being torn down.
    wine.ask("gone");
    if (separatorChanged)
        QCOMPARE(setDecimalSeparator("."), QString());
    if (dpiChanged)
        QCOMPARE(setScreenDpi(96), QString());
}

void TestWine::cleanupTestCase()
{
    wine.stop();
}

QString TestWine::setDecimalSeparator(const QString &separator)
{
    separatorChanged = separator != ".";
    return wine.run({"reg", "add", "HKCU\\Control Panel\\International", "/v", "sDecimal", "/d",
                     separator, "/f"});
}

// Read by each program as it starts, as Windows does after the user signs in again. On a loaded
// machine reg.exe has been seen to exit 1 without a word, once in a whole run; it gets a second
// try before the test fails.
QString TestWine::setScreenDpi(int dpi)
{
    dpiChanged = dpi != 96;
    const QStringList command{
        "reg",       "add", "HKCU\\Control Panel\\Desktop", "/v", "LogPixels", "/t",
        "REG_DWORD", "/d",  QString::number(dpi),           "/f"};
    const QString failure = wine.run(command);
    return failure.isEmpty() ? failure : wine.run(command);
}

// Whether the control's text shows whole: its ink on the screen as wide as the same text drawn
// whole in the window's font. A text cut at either edge, or by the window's edge, is narrower.
QString TestWine::expectWholeOnScreen(const QString &control, int dpi)
{
    const addcalc::runtime::FontDesign &font = addcalc::form::calculatorDesign().font;
    const QString command = QString("ink %1 %2 %3 %4 %5")
                                .arg(control)
                                .arg(dpi)
                                .arg(font.pointSize)
                                .arg(font.weight)
                                .arg(QString::fromUtf8(font.family.data(), font.family.size()));
    // The program paints after the key's message has returned, and on a busy machine the screen
    // may still show the text as it stood before; a text that is cut never becomes whole, so a few
    // more looks cannot hide one.
    const QDeadlineTimer painted(3000);
    for (;; QTest::qWait(100)) {
        QString answer;
        if (QString failure = wine.ask(command, &answer); !failure.isEmpty())
            return failure;
        const QStringList numbers = answer.split(' ');
        if (numbers.size() != 4)
            return command + ": \"" + answer + "\"";
        const int first = numbers[0].toInt();
        const int last = numbers[1].toInt();
        const int whole = numbers[3].toInt();
        if (first >= 0 && std::abs(last - first + 1 - whole) <= 1)
            return {};
        if (painted.hasExpired())
            return control + ": ink from column " + numbers[0] + " to " + numbers[1] + " of "
                + numbers[2] + ", but the text is " + numbers[3] + " wide in ink";
    }
}

void TestWine::keyCases_data()
{
    addKeyCaseRows();
}

// Each case on the program as it starts, with the separator in the user's settings.
void TestWine::keyCases()
{
    FETCH_KEY_CASE("wine");

    if (keyCase.separator != ".")
        VERIFY_STEP(setDecimalSeparator(keyCase.separator));
    VERIFY_STEP(wine.startProgram(windowsProgram()));
    VERIFY_STEP(wine.expect("entry", "0"));
    VERIFY_STEP(wine.expect("total", "Total: 0"));
    for (const KeyStep &step : keyCase.steps)
        VERIFY_STEP(wine.ask((step.typed ? "type " : "click ") + step.text));
    if (!keyCase.error.isEmpty()) {
        VERIFY_STEP(wine.expect("message",
                                "Addition Calculator|" + keyCase.error + "\\n\\n"
                                    + explanations.value(keyCase.error)));
        VERIFY_STEP(wine.ask("dismiss"));
    }
    VERIFY_STEP(wine.expect("entry", keyCase.entry));
    VERIFY_STEP(wine.expect("total", keyCase.total));
    if (!keyCase.error.isEmpty()) {
        // And the program goes on.
        VERIFY_STEP(wine.askAll(clicks("CE 4 +")));
        VERIFY_STEP(wine.expect("total", "Total: 4"));
    }
}

void TestWine::tabOrderWalksTheKeys()
{
    VERIFY_STEP(wine.startProgram(windowsProgram()));
    const QStringList order{"Button:0", "Button:1", "Button:2",   "Button:3",  "Button:4",
                            "Button:5", "Button:6", "Button:7",   "Button:8",  "Button:9",
                            "Button:+", "Edit:0",   "Button:Off", "Button:CC", "Button:CE"};
    VERIFY_STEP(wine.expect("focus", order.first()));
    for (qsizetype i = 1; i <= order.size(); ++i) {
        VERIFY_STEP(wine.ask("key tab"));
        VERIFY_STEP(wine.expect("focus", order[i % order.size()]));
    }
    for (qsizetype i = order.size() - 1; i >= 0; --i) {
        VERIFY_STEP(wine.ask("key shift+tab"));
        VERIFY_STEP(wine.expect("focus", order[i]));
    }
    // Space on the key that holds the focus presses it.
    VERIFY_STEP(wine.ask("key tab"));
    VERIFY_STEP(wine.ask("key space"));
    VERIFY_STEP(wine.expect("entry", "1"));
}

void TestWine::longestNumberIsWholeOnScreen_data()
{
    QTest::addColumn<int>("dpi");

    for (const int dpi : {96, 120, 144, 192})
        QTest::newRow(qPrintable(QString::number(dpi) + " dpi")) << dpi;
}

void TestWine::longestNumberIsWholeOnScreen()
{
    QFETCH(int, dpi);

    VERIFY_STEP(setScreenDpi(dpi));
    VERIFY_STEP(wine.startProgram(windowsProgram()));
    // The longest text a key writes: its sign, 15 digits and a three-digit exponent.
    VERIFY_STEP(wine.askAll({"type -1.23456789012345E+307", "click 1"}));
    VERIFY_STEP(wine.expect("entry", "-1.23456789012345E+308"));
    VERIFY_STEP(expectWholeOnScreen("entry", dpi));
    VERIFY_STEP(wine.ask("click +"));
    VERIFY_STEP(wine.expect("total", "Total: -1.23456789012345E+308"));
    VERIFY_STEP(expectWholeOnScreen("total", dpi));
}

void TestWine::endsWithStatusZero_data()
{
    QTest::addColumn<QString>("command");

    // clang-format off
    QTest::newRow("Off")                      << "click Off";
    QTest::newRow("the frame's close button") << "close";
    // clang-format on
}

void TestWine::endsWithStatusZero()
{
    QFETCH(QString, command);

    VERIFY_STEP(wine.startProgram(windowsProgram()));
    VERIFY_STEP(wine.ask(command));
    VERIFY_STEP(wine.ask("gone"));
    QVERIFY2(wine.program.waitForFinished(exitTimeoutMs),
             qPrintable("still running " + QString::number(exitTimeoutMs)
                        + " ms after its window went"));
    QCOMPARE(wine.program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(wine.program.exitCode(), 0);
}

// Pasted through the clipboard as a user pastes, long enough that it cannot be a number. (Wine's
// own edit takes seconds a keystroke from about 50,000 characters on, so the text stays shorter.)
void TestWine::pastedTextIsKeptWholeAndKeysGoOn()
{
    constexpr int length = 5000;
    const QString whole = QString::number(length + 1) + " " + QString::number(length + 1);

    VERIFY_STEP(wine.startProgram(windowsProgram()));
    VERIFY_STEP(wine.ask("paste " + QString::number(length) + " 7"));
    VERIFY_STEP(wine.ask("append 7"));
    VERIFY_STEP(wine.expect("count 7", whole));
    VERIFY_STEP(wine.ask("click +"));
    VERIFY_STEP(wine.expect("message",
                            "Addition Calculator|Overflow\\n\\n" + explanations.value("Overflow")));
    VERIFY_STEP(wine.ask("dismiss"));
    VERIFY_STEP(wine.expect("count 7", whole));
    VERIFY_STEP(wine.expect("total", "Total: 0"));
    VERIFY_STEP(wine.askAll(clicks("CC 7 +")));
    VERIFY_STEP(wine.expect("entry", "0"));
    VERIFY_STEP(wine.expect("total", "Total: 7"));
}

void TestWine::totalCopiesItsNumberAlone_data()
{
    QTest::addColumn<QString>("separator");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("number");

    // clang-format off
    QTest::newRow("keys 1 2 +")          << "." << clicks("1 2 +")               << "12";
    QTest::newRow("comma as separator")  << "," << QStringList{"type 2,5", "click +"} << "2,5";
    QTest::newRow("a negative fraction") << "." << QStringList{"type -0.5", "click +"} << "-0.5";
    // clang-format on
}

// Right-click on the total, its menu's one item, and the clipboard read byte for byte.
void TestWine::totalCopiesItsNumberAlone()
{
    QFETCH(QString, separator);
    QFETCH(QStringList, steps);
    QFETCH(QString, number);

    if (separator != ".")
        VERIFY_STEP(setDecimalSeparator(separator));
    VERIFY_STEP(wine.startProgram(windowsProgram()));
    VERIFY_STEP(wine.askAll(steps));
    VERIFY_STEP(wine.expect("total", "Total: " + number));
    VERIFY_STEP(wine.ask("clipboard empty"));
    VERIFY_STEP(wine.askAll({"menu total", "pick"}));
    const QByteArray utf16le(reinterpret_cast<const char *>(number.utf16()), number.size() * 2);
    VERIFY_STEP(wine.expect("clipboard", QString::fromLatin1(utf16le.toHex())));
    VERIFY_STEP(wine.expect("total", "Total: " + number));
    VERIFY_STEP(wine.expect("focus", "Button:+"));
}

// Each key that writes the total raises the live-region event for it, and only those do; a key
// that writes the entry alone raises it for the entry's news, a static text beside the design's
// controls that holds the number written. Typing raises none. Both are polite live regions, made
// so when a screen reader first asks for the window's accessible object. What a screen reader
// says on them, Wine cannot show.
void TestWine::liveRegionsSayWhatKeysWrite()
{
    VERIFY_STEP(wine.startProgram(windowsProgram()));
    // With no screen reader, the window raises no live-region event at all.
    VERIFY_STEP(wine.ask("watch"));
    VERIFY_STEP(wine.askAll(clicks("1 +")));
    VERIFY_STEP(wine.expect("events", "none"));
    VERIFY_STEP(wine.ask("reader"));
    VERIFY_STEP(wine.ask("click 1"));
    VERIFY_STEP(wine.expect("events", "Static:1"));
    VERIFY_STEP(wine.ask("click 2"));
    VERIFY_STEP(wine.expect("events", "Static:12"));
    VERIFY_STEP(wine.ask("click +"));
    VERIFY_STEP(wine.expect("events", "Static:Total: 13"));
    VERIFY_STEP(wine.askAll({"type 12abc", "click +"}));
    VERIFY_STEP(wine.expect("message",
                            "Addition Calculator|Type mismatch\\n\\n"
                                + explanations.value("Type mismatch")));
    VERIFY_STEP(wine.ask("dismiss"));
    VERIFY_STEP(wine.expect("events", "none"));
    VERIFY_STEP(wine.ask("click CC"));
    VERIFY_STEP(wine.expect("events", "Static:0"));
    VERIFY_STEP(wine.ask("click CE"));
    VERIFY_STEP(wine.expect("events", "Static:Total: 0"));
    WineAnnotations annotations(wine);
    VERIFY_STEP(annotations.expect("total", WineAnnotations::liveSetting, "{VT_I4: 1}"));
    VERIFY_STEP(annotations.expect("news", WineAnnotations::liveSetting, "{VT_I4: 1}"));
}

QTEST_GUILESS_MAIN(TestWine)
#include "tst_wine.moc"
