// SPDX-License-Identifier: MIT
#pragma once

#include "wine_session.h"

#include <QDeadlineTimer>
#include <QRegularExpression>
#include <QTest>

// What a program asks of the annotation service that screen readers read (IAccPropServices). This
// Wine accepts each call and keeps nothing, so neither Active Accessibility nor UI Automation shows
// the result; but it notes every call among its "fixme" messages, which the session has it write
// to the program's standard error (wine_session.cpp), with the window, object, child, property
// and value as they were given. A window's annotations are read from those notes.
class WineAnnotations
{
public:
    static constexpr const char *name = "{608d3df8-8128-4aa7-a428-f55e49267291}";
    static constexpr const char *liveSetting = "{c12bcd8e-2a8e-4950-8ae7-3625111d58eb}";

    explicit WineAnnotations(WineSession &wine) : wine(wine) { }

    // The value given for `property` of the client area of the control ("entry", "total",
    // "news"): a text as it reads, a number as "{VT_I4: N}". The program annotates when a screen
    // reader first asks for the window's accessible object, so the driver asks as one would, then
    // this waits for the value. An error if there is none.
    QString expect(const QString &control, const char *property, const QString &expected)
    {
        if (QString failure = wine.ask("reader"); !failure.isEmpty())
            return failure;
        QString handle;
        if (QString failure = wine.ask("handle " + control, &handle); !failure.isEmpty())
            return failure;
        // Wine writes the window as a pointer, the object as unsigned: OBJID_CLIENT is -4.
        const QRegularExpression call(
            "AccPropServices_SetHwndProp(?:Str)? \\(0*" + handle + " 4294967292 0 "
                + QRegularExpression::escape(property) + " (?:[0-9A-F]+ )?(.*)\\)$",
            QRegularExpression::CaseInsensitiveOption | QRegularExpression::MultilineOption);
        for (const QDeadlineTimer deadline(10000);; QTest::qWait(100)) {
            notes += QString::fromUtf8(wine.program.readAllStandardError());
            const QRegularExpressionMatch found = call.match(notes);
            if (found.hasMatch()) {
                const QString value = readable(found.captured(1));
                if (value == expected)
                    return {};
                return control + ": " + property + " is " + value + ", expected " + expected;
            }
            if (deadline.hasExpired())
                return control + ": no " + property + " set";
        }
    }

private:
    // Wine writes a text as L"…": a UTF-16 unit beyond ASCII as \ and four hex digits, a
    // backslash or quote after a backslash.
    static QString readable(const QString &value)
    {
        if (!value.startsWith("L\"") || !value.endsWith('"'))
            return value;
        const QString text = value.mid(2, value.size() - 3);
        QString result;
        for (qsizetype i = 0; i < text.size(); ++i) {
            bool isHex = false;
            const ushort unit = text.mid(i + 1, 4).toUShort(&isHex, 16);
            if (text[i] != '\\' || i + 1 == text.size()) {
                result += text[i];
            } else if (isHex && text.mid(i + 1, 4).size() == 4) {
                result += QChar(unit);
                i += 4;
            } else {
                result += text[++i];
            }
        }
        return result;
    }

    WineSession &wine;
    QString notes;
};
