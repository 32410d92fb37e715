// SPDX-License-Identifier: MIT
#pragma once

#include "form_design.h"
#include "forms_runtime.h"
#include "layout.h"

#include <QString>

#include <memory>

class QLabel;
class QLineEdit;
class QWidget;

namespace addcalc::runtime {

// The window on Qt Widgets, built from its design in one pass: twips become pixels at the screen's
// logical DPI, and Qt's high-DPI scaling, where it is on, takes it from there.
class QtRuntime final : public FormsRuntime
{
public:
    explicit QtRuntime(const FormDesign &design);
    ~QtRuntime() override;

    std::string entryText() const override;
    void setEntryText(std::string_view text) override;
    void setTotalCaption(std::string_view text) override;
    void show() override;
    void unload() override;
    std::string decimalSeparator() const override;

    QWidget &window() const { return *windowWidget; }

private:
    // A number a key writes shows whole: a control too narrow for its text widens, and the
    // window with it, as layout.h has it; a text that fits puts both back as designed.
    void fitTexts();

    std::unique_ptr<QWidget> windowWidget;
    QLineEdit *entry = nullptr;
    QLabel *total = nullptr;
    Place entryDesigned{};
    Place totalDesigned{};
    int clientWidth = 0;
    QWidget *firstInTabOrder = nullptr;
    std::string separator;
};

} // namespace addcalc::runtime
