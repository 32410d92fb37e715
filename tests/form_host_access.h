// SPDX-License-Identifier: MIT
#pragma once

#include "qt_form_host.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

// Reaches the built widgets of a FormHost by their control names, the way a user finds them by
// their captions.
struct FormHostAccess
{
    addcalc::runtime::FormHost &host;

    QWidget &window() const { return host.runtime().window(); }
    QPushButton *key(const char *name) const { return window().findChild<QPushButton *>(name); }
    QLineEdit *entry() const { return window().findChild<QLineEdit *>("txtNumbers"); }
    QLabel *total() const { return window().findChild<QLabel *>("lblTotal"); }

    void click(const QStringList &keys) const
    {
        for (const QString &name : keys)
            QTest::mouseClick(key(qPrintable(name)), Qt::LeftButton);
    }
};
