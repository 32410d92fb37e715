// SPDX-License-Identifier: MIT
// The Windows program under Wine for a user of another language: its words in that language, from
// the same Qt Linguist sources as the Qt layer's, and the message box's button Windows' own.
#include "linguist_source.h"
#include "verify_step.h"
#include "wine_annotations.h"
#include "wine_session.h"

#include <QFile>
#include <QTest>

class TestWineLanguage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void cleanupTestCase();

    void messagesInTheUsersLanguage_data();
    void messagesInTheUsersLanguage();
    void entryNamedInTheUsersLanguage_data();
    void entryNamedInTheUsersLanguage();

private:
    QString typeMismatch(const QString &locale, QString *message);

    WineSession wine;
    QString english;
};

void TestWineLanguage::initTestCase()
{
    VERIFY_STEP(wine.ready());
    VERIFY_STEP(wine.start());
    VERIFY_STEP(typeMismatch({}, &english));
}

void TestWineLanguage::cleanup()
{
    if (wine.program.state() != QProcess::NotRunning) {
        wine.program.kill();
        wine.program.waitForFinished();
    }
    wine.ask("gone");
}

void TestWineLanguage::cleanupTestCase()
{
    wine.stop();
}

// The message a bad entry brings up, for a user of that locale.
QString TestWineLanguage::typeMismatch(const QString &locale, QString *message)
{
    for (const QString &failure :
         {wine.startProgram(windowsProgram(), {}, locale), wine.askAll({"type 12abc", "click +"}),
          wine.ask("message", message), wine.askAll({"dismiss", "click Off", "gone"})})
        if (!failure.isEmpty())
            return failure;
    wine.program.waitForFinished();
    return {};
}

void TestWineLanguage::messagesInTheUsersLanguage_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("tsFile");

    // clang-format off
    QTest::newRow("German")   << "de_DE.UTF-8" << linguistSource("de");
    QTest::newRow("Japanese") << "ja_JP.UTF-8" << linguistSource("ja");
    // clang-format on
}

void TestWineLanguage::messagesInTheUsersLanguage()
{
    QFETCH(QString, locale);
    QFETCH(QString, tsFile);

    if (!QFile::exists(tsFile))
        QSKIP(qPrintable("translations/ holds no " + tsFile.section('/', -1)));
    // The error's name and the sentence after it, each translated on its own.
    const QString title = english.section('|', 0, 0);
    QStringList words;
    for (const QString &part : english.section('|', 1).split("\\n\\n")) {
        words << translation(tsFile, part);
        QVERIFY2(!words.last().isEmpty(), qPrintable(tsFile + " has no translation of " + part));
    }
    QCOMPARE(words.size(), 2);
    QString message;
    VERIFY_STEP(typeMismatch(locale, &message));
    // The window's caption stays as it is in every language.
    QCOMPARE(message, title + '|' + words.join("\\n\\n"));
}

void TestWineLanguage::entryNamedInTheUsersLanguage_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("tsFile");

    // clang-format off
    QTest::newRow("English")  << "C.UTF-8"     << QString();
    QTest::newRow("German")   << "de_DE.UTF-8" << linguistSource("de");
    QTest::newRow("Japanese") << "ja_JP.UTF-8" << linguistSource("ja");
    // clang-format on
}

// The name a screen reader gives the entry, as the program annotates it. Wine keeps no annotation,
// so what a screen reader would read stays unseen here (wine_annotations.h).
void TestWineLanguage::entryNamedInTheUsersLanguage()
{
    QFETCH(QString, locale);
    QFETCH(QString, tsFile);

    const QString name = tsFile.isEmpty() ? "Entry" : translation(tsFile, "Entry");
    QVERIFY2(!name.isEmpty(), qPrintable(tsFile + " has no translation of Entry"));
    VERIFY_STEP(wine.startProgram(windowsProgram(), {}, locale));
    WineAnnotations annotations(wine);
    VERIFY_STEP(annotations.expect("entry", WineAnnotations::name, name));
}

QTEST_GUILESS_MAIN(TestWineLanguage)
#include "tst_wine_language.moc"
