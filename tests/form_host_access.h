// SPDX-License-Identifier: MIT
#pragma once

#include "form_design.h"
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

    // Where the design puts the window's client area and a control, in the window's pixels: at
    // its logical DPI, which is 96 unless Qt's scaling is off and fonts are set for a denser
    // screen.
    QSize designedSize(const addcalc::runtime::FormDesign &design) const
    {
        using addcalc::runtime::twipsToPixels;
        return {twipsToPixels(design.clientWidth, window().logicalDpiX()),
                twipsToPixels(design.clientHeight, window().logicalDpiY())};
    }
    QRect designedPlace(const addcalc::runtime::ControlDesign &control) const
    {
        using addcalc::runtime::twipsToPixels;
        const int dpiX = window().logicalDpiX();
        const int dpiY = window().logicalDpiY();
        return {twipsToPixels(control.left, dpiX), twipsToPixels(control.top, dpiY),
                twipsToPixels(control.width, dpiX), twipsToPixels(control.height, dpiY)};
    }

    void click(const QStringList &keys) const
    {
        for (const QString &name : keys)
            QTest::mouseClick(key(qPrintable(name)), Qt::LeftButton);
    }
};
