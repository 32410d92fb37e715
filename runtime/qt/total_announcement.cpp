// SPDX-License-Identifier: MIT
#include "total_announcement.h"

#include <QAccessible>
#include <QAccessibleObject>
#include <QLabel>

namespace addcalc::runtime {

namespace {

// The accessible side of a TotalAnnouncement is a childless notification whose name is the total's
// current text, placed under the total in the accessibility tree.
class AnnouncementInterface final : public QAccessibleObject
{
public:
    AnnouncementInterface(QObject *announcement, QLabel *total) :
        QAccessibleObject(announcement), total(total)
    {
    }

    QAccessibleInterface *parent() const override
    {
        // Giving the label as parent places the notification beside the total for assistive
        // technology.
        return QAccessible::queryAccessibleInterface(total);
    }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QString text(QAccessible::Text kind) const override
    {
        // Only the name is answered, and it is read from the label on each call, so each
        // announcement carries the latest total.
        return kind == QAccessible::Name ? total->text() : QString();
    }
    QAccessible::Role role() const override { return QAccessible::Notification; }
    QAccessible::State state() const override { return {}; }

private:
    QLabel *total;
};

} // namespace

TotalAnnouncement::TotalAnnouncement(QLabel *total) : QObject(total), total(total)
{
    // Qt's cache of accessible objects owns the interface and deletes it with this object.
    QAccessible::registerAccessibleInterface(new AnnouncementInterface(this, total));
}

void TotalAnnouncement::announce()
{
    // When no assistive technology is active, no event is built or sent.
    if (!QAccessible::isActive())
        return;
    // Each call sends a fresh show event, which a screen reader speaks as the notification.
    QAccessibleEvent shown(this, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}

} // namespace addcalc::runtime
