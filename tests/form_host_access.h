// SPDX-License-Identifier: MIT
#pragma once

#include "form_host.h"
#include "layout.h"
#include "window.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

// The window on Qt with the host that runs its events, as the program builds it.
using QtHostedWindow = addcalc::runtime::HostedWindow<addcalc::runtime::QtWindow>;

// Reaches the built widgets of a hosted window by their control names, the way a user finds them
// by their captions.
struct FormHostAccess
{
    QtHostedWindow &form;

    QWidget &window() const { return form.toolkitWindow.widget(); }
    QPushButton *key(const char *name) const { return window().findChild<QPushButton *>(name); }
    // The entry as the window has it now: after a long text the window puts a fresh line edit in
    // its place, so a test asks again after any key rather than keep this.
    QLineEdit *entry() const { return &form.toolkitWindow.entry(); }
    // An event filter on the entry, and on every line edit that takes its place.
    void filterEntry(QObject *filter) const
    {
        form.toolkitWindow.attachToEntry(
            filter, [filter](QLineEdit &entry) { entry.installEventFilter(filter); });
    }
    QLabel *total() const { return window().findChild<QLabel *>("lblTotal"); }

    // Where the design puts the window's client area and a control, in the window's pixels: at
    // its logical DPI, which is 96 unless Qt's scaling is off and fonts are set for a denser
    // screen.
    QSize designedSize(const addcalc::runtime::FormDesign &design) const
    {
        const addcalc::runtime::Place client = addcalc::runtime::clientPlaceOf(
            design, window().logicalDpiX(), window().logicalDpiY());
        return {client.width, client.height};
    }
    QRect designedPlace(const addcalc::runtime::ControlDesign &control) const
    {
        const addcalc::runtime::Place place
            = addcalc::runtime::placeOf(control, window().logicalDpiX(), window().logicalDpiY());
        return {place.left, place.top, place.width, place.height};
    }

    void click(const QStringList &keys) const
    {
        for (const QString &name : keys)
            QTest::mouseClick(key(qPrintable(name)), Qt::LeftButton);
    }
};
