// SPDX-License-Identifier: MIT
#pragma once

#include "form_design.h"
#include "forms_runtime.h"
#include "layout.h"

#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace addcalc::runtime {

// What every toolkit's window does alike with the texts a key writes: the entry and the total
// show whole (layout.h's placeForText), and the window widens only when a control reaches past
// it; a text that fits puts both back as designed. A toolkit supplies the few things only it can
// do: hold, measure and place a control's text, and size the window's client area.
class ToolkitWindow : public FormsRuntime
{
public:
    std::string entryText() const final { return text(TextControl::Entry); }
    void setEntryText(std::string_view text) final;
    void setTotalCaption(std::string_view text) final;
    std::string decimalSeparator() const final { return separator; }

protected:
    enum class TextControl { Entry, Total };

    explicit ToolkitWindow(const FormDesign &design) : formDesign(design) { }

    // The design the window is built from, for as long as the window lives.
    const FormDesign &design() const { return formDesign; }

    // The design's places at the window's DPI, where a text that fits puts its control back.
    void placeAt(int dpiX, int dpiY);
    // The controls placed anew for the texts they show, as after the window's DPI changed.
    void fitTexts() { fitTexts(text(TextControl::Entry), text(TextControl::Total)); }
    void setDecimalSeparator(std::string userSeparator) { separator = std::move(userSeparator); }

    // Runs a key's procedure and gives the number it wrote into the entry, for a screen reader to
    // say: a user who keys a number by ear hears it grow. Nothing when the key wrote no entry, or
    // wrote the total as well ("+", "CE"), whose announcement says enough.
    template <class Procedure> std::optional<std::string> entryKeyedBy(Procedure &&procedure)
    {
        entryWritten = totalWritten = false;
        procedure();
        if (!entryWritten || totalWritten)
            return std::nullopt;
        return text(TextControl::Entry);
    }

    virtual std::string text(TextControl control) const = 0;
    virtual void writeText(TextControl control, std::string_view text) = 0;
    // The width of the control that shows all of `text` in its font: frame, margins and, for the
    // entry, the caret included.
    virtual int widthToShow(TextControl control, std::string_view text) const = 0;
    // Both controls where their texts put them, and the window's client area as wide as given.
    virtual void placeTexts(const Place &entry, const Place &total, int clientWidth) = 0;

private:
    // Placed before the text is written, so the control never shows it cut, not even scrolled.
    void fitTexts(std::string_view entry, std::string_view total);

    const FormDesign &formDesign;
    Place entryDesigned{};
    Place totalDesigned{};
    int clientWidthDesigned = 0;
    std::string separator;
    bool entryWritten = false;
    bool totalWritten = false;
};

} // namespace addcalc::runtime
