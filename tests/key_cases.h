// SPDX-License-Identifier: MIT
#pragma once

// The key cases in tests/key_cases.txt, which every driver replays; the file's header says how it
// reads. A driver adds them as the rows of one data-driven test function and skips, with the
// table's reason, the cases marked as not for it.

#include <QFile>
#include <QList>
#include <QMap>
#include <QMetaType>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QTest>

#include <functional>

// A key pressed by its caption, or a text typed over the entry.
struct KeyStep
{
    QString text;
    bool typed = false;
};

struct KeyCase
{
    int line = 0;
    QList<KeyStep> steps;
    QString separator;
    QString entry;
    QString total;
    QString error;
    QMap<QString, QString> notReplayedBy;

    // Where the case is in the file, and its keys and texts, for the test's output.
    QString name() const
    {
        QStringList words;
        for (const KeyStep &step : steps)
            words << (step.typed ? '"' + step.text + '"' : step.text);
        return QString("key_cases.txt:%1 %2").arg(line).arg(words.join(' '));
    }
};
Q_DECLARE_METATYPE(KeyCase)

namespace key_cases_detail {

inline const QStringList drivers{"keys", "window", "end_to_end", "wine", "web"};

// A fault in the table stops the test at once, with the line it is on.
[[noreturn]] inline void badLine(int line, const QString &why)
{
    qFatal("%s:%d: %s", KEY_CASES_FILE, line, qPrintable(why));
}

inline QString unquoted(const QString &field)
{
    return field == "\"\"" ? QString() : field;
}

inline KeyCase parse(int line, const QString &text)
{
    const QStringList fields = text.split('|');
    if (fields.size() != 7)
        badLine(line, QString("%1 fields, not 7").arg(fields.size()));
    KeyCase keyCase;
    keyCase.line = line;

    static const QRegularExpression quoted(R"re("([^"]*)")re");
    QStringList typed;
    for (const QRegularExpressionMatch &match : quoted.globalMatch(fields[1]))
        typed << match.captured(1);
    for (const QString &key : fields[0].split(' ', Qt::SkipEmptyParts)) {
        if (key != "type") {
            keyCase.steps << KeyStep{key};
            continue;
        }
        if (typed.isEmpty())
            badLine(line, "more \"type\" steps than typed texts");
        keyCase.steps << KeyStep{typed.takeFirst(), true};
    }
    if (!typed.isEmpty())
        badLine(line, "more typed texts than \"type\" steps");

    keyCase.separator = fields[2].trimmed();
    if (keyCase.separator != "." && keyCase.separator != ",")
        badLine(line, "the separator is neither . nor ,");
    keyCase.entry = unquoted(fields[3].trimmed());
    keyCase.total = fields[4].trimmed();
    keyCase.error = fields[5].trimmed();
    for (const QString &notBy : fields[6].split(';', Qt::SkipEmptyParts)) {
        const QString driver = notBy.section(':', 0, 0).trimmed();
        const QString why = notBy.section(':', 1).trimmed();
        if (!drivers.contains(driver) || why.isEmpty())
            badLine(line, "\"" + notBy.trimmed() + "\" is not \"driver: why\" for a known driver");
        keyCase.notReplayedBy.insert(driver, why);
    }
    return keyCase;
}

} // namespace key_cases_detail

inline QList<KeyCase> keyCases()
{
    QFile file(KEY_CASES_FILE);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        qFatal("%s: %s", KEY_CASES_FILE, qPrintable(file.errorString()));
    QList<KeyCase> cases;
    int line = 0;
    while (!file.atEnd()) {
        const QString text = QString::fromUtf8(file.readLine()).trimmed();
        ++line;
        if (!text.isEmpty() && !text.startsWith('#'))
            cases << key_cases_detail::parse(line, text);
    }
    return cases;
}

// The rows of a driver's data function, in a column "keyCase"; only those a driver takes where it
// replays some cases in another test.
inline void addKeyCaseRows(const std::function<bool(const KeyCase &)> &takes = {})
{
    QTest::addColumn<KeyCase>("keyCase");
    for (const KeyCase &keyCase : keyCases())
        if (!takes || takes(keyCase))
            QTest::newRow(qPrintable(keyCase.name())) << keyCase;
}

// In a driver's test function: the case's own, and skipped with the table's reason where the
// table says the driver cannot replay it.
#define FETCH_KEY_CASE(driver)                                                                     \
    QFETCH(KeyCase, keyCase);                                                                      \
    if (keyCase.notReplayedBy.contains(driver))                                                    \
    QSKIP(qPrintable(keyCase.notReplayedBy.value(driver)))
