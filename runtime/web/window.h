// SPDX-License-Identifier: MIT
#pragma once

#include "form_design.h"
#include "form_host.h"
#include "toolkit_window.h"

#include <emscripten/val.h>

#include <string>
#include <string_view>

namespace addcalc::runtime {

// The window as elements of the page: a <button> for each key, an <input> for the entry and an
// <output> for the total. The page's HTML holds them as the design has them (window_markup.h), so
// this takes them over by their ids; the page's scripts (page_start.js, page_events.js) hand their
// clicks on to the window. After an unknown error the window makes way for a note that the
// calculator has ended.
class WebWindow final : public ToolkitWindow, public FormHost::Toolkit
{
public:
    explicit WebWindow(const FormDesign &design);

    void show() override;
    void unload() override;

    // A key's Click, run by the host; a screen reader then hears the number the key wrote.
    void click(std::string_view key);

private:
    // A modal <dialog> with the window's caption, the error's name, the sentence that explains it
    // (none if empty) and an OK button; it returns at once, and the page's script says when the
    // dialog is closed.
    void showReport(const char *words, const char *explanation) override;
    void end() override;

    std::string text(TextControl control) const override;
    void writeText(TextControl control, std::string_view text) override;
    int widthToShow(TextControl control, std::string_view text) const override;
    void placeTexts(const Place &entryPlace, const Place &totalPlace, int clientWidth) override;
    emscripten::val elementOf(TextControl control) const;

    emscripten::val mainElement;
    emscripten::val entry;
    emscripten::val total;
    emscripten::val firstInTabOrder;
    // A polite live region beside the window, seen only by assistive technology, that says the
    // number a key wrote into the entry; the total, an <output>, is a live region of its own.
    emscripten::val entryNews;
};

} // namespace addcalc::runtime
