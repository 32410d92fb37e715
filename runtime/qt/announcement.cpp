// SPDX-License-Identifier: MIT
// The notification a screen reader hears for a new total, or a number keyed, on Qt.
#include "announcement.h"

#include <QAccessible>
#include <QAccessibleObject>
#include <QWidget>

namespace addcalc::runtime {

namespace {

class AnnouncementInterface final : public QAccessibleObject
{
public:
    AnnouncementInterface(QObject *announcement, QWidget *beside, const QString &words) :
        QAccessibleObject(announcement), beside(beside), words(words)
    {
    }

    QAccessibleInterface *parent() const override
    {
        return QAccessible::queryAccessibleInterface(beside);
    }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QString text(QAccessible::Text kind) const override
    {
        return kind == QAccessible::Name ? words : QString();
    }
    QAccessible::Role role() const override { return QAccessible::Notification; }
    QAccessible::State state() const override { return {}; }

private:
    QWidget *beside;
    const QString &words;
};

} // namespace

Announcement::Announcement(QWidget *beside) : QObject(beside)
{
    // Qt's cache of accessible objects owns the interface and deletes it with this object.
    QAccessible::registerAccessibleInterface(new AnnouncementInterface(this, beside, words));
}

void Announcement::announce(const QString &newWords)
{
    words = newWords;
    if (!QAccessible::isActive())
        return;
    QAccessibleEvent shown(this, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}

} // namespace addcalc::runtime
