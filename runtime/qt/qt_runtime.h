// SPDX-License-Identifier: MIT
#pragma once

#include "form_design.h"
#include "toolkit_runtime.h"

#include <memory>

class QLabel;
class QLineEdit;
class QWidget;

namespace addcalc::runtime {

class LongEntryWatch;

// The window on Qt Widgets, built from its design in one pass: twips become pixels at the screen's
// logical DPI, and Qt's high-DPI scaling, where it is on, takes it from there.
class QtRuntime final : public ToolkitRuntime
{
public:
    explicit QtRuntime(const FormDesign &design);
    ~QtRuntime() override;

    void show() override;
    void unload() override;

    QWidget &window() const { return *windowWidget; }

private:
    std::string text(TextControl control) const override;
    void writeText(TextControl control, std::string_view text) override;
    int widthToShow(TextControl control, std::string_view text) const override;
    void placeTexts(const Place &entryPlace, const Place &totalPlace, int clientWidth) override;
    void renewEntry();

    std::unique_ptr<QWidget> windowWidget;
    QLineEdit *entry = nullptr;
    LongEntryWatch *entryWatch = nullptr;
    ControlDesign entryDesign{};
    QLabel *total = nullptr;
    QWidget *firstInTabOrder = nullptr;
};

} // namespace addcalc::runtime
