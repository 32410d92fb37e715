// SPDX-License-Identifier: MIT
// The window as the page's HTML and CSS, written at build time from the design.
#include "window_markup.h"

#include "layout.h"

#include <cstdio>

namespace addcalc::runtime {

namespace {

std::string escaped(std::string_view text)
{
    std::string html;
    for (const char c : text) {
        switch (c) {
        case '&':
            html += "&amp;";
            break;
        case '<':
            html += "&lt;";
            break;
        case '>':
            html += "&gt;";
            break;
        case '"':
            html += "&quot;";
            break;
        default:
            html += c;
        }
    }
    return html;
}

std::string attribute(std::string_view name, std::string_view value)
{
    return " " + std::string(name) + "=\"" + escaped(value) + "\"";
}

std::string controlMarkup(const ControlDesign &control, std::string_view entryText,
                          std::string_view totalCaption)
{
    const std::string id = attribute("id", control.name);
    const std::string label = control.accessibleName.empty()
        ? std::string()
        : attribute("aria-label", control.accessibleName);
    switch (control.kind) {
    case ControlKind::Button:
        return "<button type=\"button\"" + attribute("name", control.name) + id + label + ">"
            + escaped(control.caption) + "</button>";
    case ControlKind::TextBox:
        // No maxlength: the entry has no limit on its length. A phone's full keyboard, as the
        // number pads leave out the minus (iOS's decimal pad) or the separator (numeric), and a
        // number may have an exponent too.
        return "<input type=\"text\" inputmode=\"text\"" + id + label
            + attribute("value", entryText)
            + " spellcheck=\"false\" autocomplete=\"off\" readonly>";
    case ControlKind::Label:
        return "<output" + id + label + ">" + escaped(totalCaption) + "</output>";
    }
    return {};
}

// Where the design's font is missing, as it is outside Windows, a sans-serif face stands in.
std::string familyRule(const FontDesign &font)
{
    return " font-family: \"" + std::string(font.family) + "\", sans-serif;";
}

std::string fontRules(const FontDesign &font)
{
    char size[32];
    std::snprintf(size, sizeof size, "%gpt", font.pointSize);
    return familyRule(font) + " font-size: " + size
        + "; font-weight: " + std::to_string(font.weight) + ";";
}

std::string placeRules(const Place &place)
{
    return " left: " + std::to_string(place.left) + "px; top: " + std::to_string(place.top)
        + "px; width: " + std::to_string(place.width)
        + "px; height: " + std::to_string(place.height) + "px;";
}

} // namespace

std::string windowMarkup(const FormDesign &design, std::string_view entryText,
                         std::string_view totalCaption)
{
    // Inert until the page's script is there to hold a click (page_start.js).
    std::string html = "<main" + attribute("id", design.name)
        + attribute("aria-label", design.caption) + " inert>\n";
    // The page's own order is the tab order, so Tab and the screen reader's reading follow it
    // without positive tabindex values, which would put the keys ahead of the rest of the page.
    for (const ControlDesign *control : inTabOrder(design))
        html += controlMarkup(*control, entryText, totalCaption) + "\n";
    return html + "</main>\n";
}

std::string startAttributes(const FormDesign &design, std::string_view addingKey)
{
    return attribute("data-window", design.name) + attribute("data-adding-key", addingKey);
}

std::string windowStyle(const FormDesign &design)
{
    const Place client = clientPlaceOf(design, 96, 96);
    // As custom properties, by which calculator.css scales the window to fill the viewport.
    std::string css = "#" + std::string(design.name) + " { --width: " + std::to_string(client.width)
        + "px; --height: " + std::to_string(client.height) + "px;" + fontRules(design.font)
        + " }\n";
    // The report's dialog speaks in the window's typeface, at the page's size, as it is not scaled;
    // its button too, which the browser's own style sheet gives a typeface of its own.
    css += "dialog {" + familyRule(design.font) + " }\ndialog button { font-family: inherit; }\n";
    for (const ControlDesign &control : design.controls)
        css += "#" + std::string(control.name) + " {" + placeRules(placeOf(control, 96, 96))
            + (control.font ? fontRules(*control.font) : std::string()) + " }\n";
    return css;
}

} // namespace addcalc::runtime
