// SPDX-License-Identifier: MIT
#include "entry_accessible.h"

#include "entry_field.h"

#include <QAccessibleWidget>

namespace addcalc::runtime {

namespace {

// Answers assistive technology as a line edit would: the widget part gives the name, role and
// place, the text part lets a screen reader read by offset, and the editable part lets it change
// the text. Each call asks the entry at that moment, so no copy of the text, cursor or selection
// is kept here to go stale.
class EntryAccessible final : public QAccessibleWidget,
                              public QAccessibleTextInterface,
                              public QAccessibleEditableTextInterface
{
public:
    explicit EntryAccessible(EntryField *entry) :
        QAccessibleWidget(entry, QAccessible::EditableText)
    {
    }

    QString text(QAccessible::Text kind) const override
    {
        // The Value is the whole text; a name or a description comes from the widget as usual.
        return kind == QAccessible::Value ? entry()->text() : QAccessibleWidget::text(kind);
    }
    void setText(QAccessible::Text kind, const QString &text) override
    {
        // Setting the Value replaces the whole text, from 0 to the current length, as one step the
        // user can undo.
        if (kind == QAccessible::Value)
            entry()->replace(0, characterCount(), text);
        else
            QAccessibleWidget::setText(kind, text);
    }
    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        // Editable and with selectable text, so that assistive technology offers to edit and
        // select in it.
        state.editable = true;
        state.selectableText = true;
        return state;
    }
    void *interface_cast(QAccessible::InterfaceType type) override
    {
        // The text and editable text interfaces are reached only through this cast; any other type
        // is left to the widget.
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface *>(this);
        if (type == QAccessible::EditableTextInterface)
            return static_cast<QAccessibleEditableTextInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    void selection(int index, int *start, int *end) const override
    {
        // The entry has one selection at most, number 0. An empty selection, or any other index,
        // gives 0 and 0. A selection made backwards, anchor 5 and cursor 2, still gives 2 and 5.
        const bool any = index == 0 && entry()->selectionStart() != entry()->selectionEnd();
        *start = any ? int(entry()->selectionStart()) : 0;
        *end = any ? int(entry()->selectionEnd()) : 0;
    }
    int selectionCount() const override
    {
        return entry()->selectionStart() != entry()->selectionEnd() ? 1 : 0;
    }
    void addSelection(int start, int end) override { setSelection(0, start, end); }
    void removeSelection(int index) override
    {
        // Setting the cursor where it already is drops the selection without moving the cursor.
        if (index == 0)
            entry()->setCursorPosition(entry()->cursorPosition());
    }
    void setSelection(int index, int start, int end) override
    {
        if (index == 0)
            entry()->setSelection(start, end);
    }
    int cursorPosition() const override { return int(entry()->cursorPosition()); }
    void setCursorPosition(int position) override { entry()->setCursorPosition(position); }
    QString text(int start, int end) const override
    {
        const QString all = entry()->text();
        // Both offsets are clamped into the text, and the end to no less than the start, so sliced
        // never reads outside it. On "12345", text(-3, 99) gives all five characters and text(4,
        // 2) gives an empty string.
        start = std::clamp(start, 0, int(all.size()));
        end = std::clamp(end, start, int(all.size()));
        return all.sliced(start, end - start);
    }
    int characterCount() const override { return int(entry()->text().size()); }
    QRect characterRect(int offset) const override
    {
        const QRect place = entry()->characterRect(offset);
        // The entry gives the place in its own coordinates and the reader wants the screen's. An
        // empty rectangle, for a character out of sight, stays empty rather than being moved to
        // the entry's corner.
        return place.isEmpty() ? place : place.translated(entry()->mapToGlobal(QPoint()));
    }
    int offsetAtPoint(const QPoint &point) const override
    {
        // The point comes in screen coordinates and is turned into the entry's before positionAt.
        return int(entry()->positionAt(entry()->mapFromGlobal(point)));
    }
    // Putting the cursor at the far end and then at the near one scrolls the whole stretch into
    // sight where it fits.
    void scrollToSubstring(int start, int end) override
    {
        entry()->setCursorPosition(end);
        entry()->setCursorPosition(start);
    }
    QString attributes(int offset, int *start, int *end) const override
    {
        *start = *end = offset;
        // No attributes: each offset is a run of its own that has none.
        return {};
    }

    // Edits by a screen reader go through EntryField::replace, so each one is a step of the undo
    // history and is told back to readers as the user's own edits are.
    void deleteText(int start, int end) override { entry()->replace(start, end, {}); }
    void insertText(int offset, const QString &text) override
    {
        entry()->replace(offset, offset, text);
    }
    void replaceText(int start, int end, const QString &text) override
    {
        entry()->replace(start, end, text);
    }

private:
    EntryField *entry() const { return static_cast<EntryField *>(widget()); }
};

QAccessibleInterface *entryAccessible(const QString &className, QObject *object)
{
    auto *entry = qobject_cast<EntryField *>(object);
    // Only an EntryField itself, by exact class name and not a subclass, gets this interface; for
    // any other object nullptr leaves the choice to Qt's other factories.
    if (!entry || className != QLatin1StringView(EntryField::staticMetaObject.className()))
        return nullptr;
    return new EntryAccessible(entry);
}

} // namespace

void installEntryAccessibility()
{
    // The local static runs the lambda once, so however many entries are built, the factory is
    // installed once.
    static const bool installed = [] {
        QAccessible::installFactory(entryAccessible);
        return true;
    }();
    Q_UNUSED(installed);
}

} // namespace addcalc::runtime
