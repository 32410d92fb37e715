// SPDX-License-Identifier: MIT
#pragma once

#include "form_design.h"
#include "form_host.h"
#include "toolkit_window.h"

#include <QPointer>

#include <functional>
#include <memory>
#include <vector>

class QLabel;
class QLineEdit;
class QWidget;

namespace addcalc::runtime {

class LongEntryWatch;
class Announcement;

// The window on Qt Widgets, built from its design in one pass: twips become pixels at the screen's
// logical DPI, and Qt's high-DPI scaling, where it is on, takes it from there. Every button's Click
// goes to the host. A report is a QMessageBox; after an unknown error the event loop ends with
// status 1.
class QtWindow final : public ToolkitWindow, public FormHost::Toolkit
{
public:
    explicit QtWindow(const FormDesign &design);
    ~QtWindow() override;

    void show() override;
    void unload() override;

    QWidget &widget() const { return *windowWidget; }
    // The entry as it is now. Once it has held a long text, the next text the program writes goes
    // into a fresh line edit in its place (renewEntry), so whoever needs the entry, in the window
    // or outside it, asks here each time rather than keep what it got.
    QLineEdit &entry() const { return *currentEntry; }
    // The one way to attach anything to the entry (an event filter, a connection, a child object),
    // the window's own watches included: `attach` runs on the entry now, and again on each fresh
    // line edit that takes its place, for as long as `holder` lives. What it attached to a line
    // edit goes with that line edit, so an attachment made straight on entry() would silently stop
    // after the first long paste.
    void attachToEntry(QObject *holder, std::function<void(QLineEdit &)> attach);

private:
    std::string text(TextControl control) const override;
    void writeText(TextControl control, std::string_view text) override;
    int widthToShow(TextControl control, std::string_view text) const override;
    void placeTexts(const Place &entryPlace, const Place &totalPlace, int clientWidth) override;
    // A key's Click, run by the host; a screen reader then hears what the key wrote.
    void click(std::string_view key);
    void renewEntry();

    void showReport(const char *words, const char *explanation) override;
    void end() override;

    struct EntryAttachment
    {
        QPointer<QObject> holder;
        std::function<void(QLineEdit &)> attach;
    };

    std::unique_ptr<QWidget> windowWidget;
    QLineEdit *currentEntry = nullptr;
    std::vector<EntryAttachment> entryAttachments;
    LongEntryWatch *entryWatch = nullptr;
    ControlDesign entryDesign{};
    QLabel *total = nullptr;
    Announcement *totalAnnouncement = nullptr;
    Announcement *entryAnnouncement = nullptr;
    QWidget *firstInTabOrder = nullptr;
};

} // namespace addcalc::runtime
