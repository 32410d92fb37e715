// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <QString>

class QLineEdit;

namespace addcalc::runtime {

// The keypad's decimal key types the user's decimal separator into the entry, whatever the
// keyboard's layout puts on it: with German settings on a US keyboard it gives "," where the
// layout says ".". The main keyboard's point and comma keys type what they show, as before.
class KeypadSeparator : public QObject
{
public:
    KeypadSeparator(QLineEdit *entry, QString separator);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QLineEdit *entry;
    QString separator;
};

} // namespace addcalc::runtime
