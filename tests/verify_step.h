// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QTest>

// Stops a step that reports what went wrong, and fails the test with its words.
#define VERIFY_STEP(step)                                                                          \
    do {                                                                                           \
        const QString failure = (step);                                                            \
        QVERIFY2(failure.isEmpty(), qPrintable(failure));                                          \
    } while (false)
