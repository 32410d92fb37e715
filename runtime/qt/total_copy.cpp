// SPDX-License-Identifier: MIT
// The total's text selectable by the mouse, and its menu's Copy of the number alone.
#include "total_copy.h"

#include "caption_number.h"
#include "toolkit_text.h"

#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QLabel>
#include <QMenu>

namespace addcalc::runtime {

void letTotalBeCopied(QLabel &total)
{
    total.setTextInteractionFlags(Qt::TextSelectableByMouse);
    // Selectable text makes a label take the focus when clicked.
    total.setFocusPolicy(Qt::NoFocus);
    total.setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(&total, &QWidget::customContextMenuRequested, &total, [&total](QPoint at) {
        QMenu menu(&total);
        // The words of the menu a selectable label has of its own, in every language Qt has.
        menu.addAction(QCoreApplication::translate("QWidgetTextControl", "&Copy"), &total,
                       [&total] {
                           const std::string caption = total.text().toStdString();
                           QApplication::clipboard()->setText(qtText(captionNumber(caption)));
                       });
        menu.exec(total.mapToGlobal(at));
    });
}

} // namespace addcalc::runtime
