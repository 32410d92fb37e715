// SPDX-License-Identifier: MIT
#pragma once

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QLabel>
#include <QMenu>
#include <QTimer>

#include <functional>

// Opens the total's menu as a right click in its middle does, and hands the menu, while it is
// open, to `whileOpen`, which may choose one of its items; the menu then closes. Without a menu,
// `whileOpen` gets nothing.
inline void useTotalMenu(QLabel *total, const std::function<void(QMenu *)> &whileOpen)
{
    bool used = false;
    QTimer::singleShot(0, total, [&] {
        used = true;
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        whileOpen(menu);
        if (menu)
            menu->close();
    });
    const QPoint middle = total->rect().center();
    QContextMenuEvent rightClick(QContextMenuEvent::Mouse, middle, total->mapToGlobal(middle));
    QApplication::sendEvent(total, &rightClick);
    if (!used)
        whileOpen(nullptr);
}
