// SPDX-License-Identifier: MIT
// WebWindow: the window as the page's elements, their texts and places, and its reports.
#include "window.h"

#include "layout.h"
#include "translatable.h"
#include "translation.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

// page_events.js
extern "C" {
void addcalcListenToWindow(const char *windowId);
void addcalcTabRound(const char *firstId, const char *lastId);
void addcalcListenToReport(const char *dialogId);
void addcalcListenToEnd(const char *noteId);
}

namespace addcalc::runtime {

namespace {

using emscripten::val;

val document()
{
    return val::global("document");
}

val element(const char *tag)
{
    return document().call<val>("createElement", std::string(tag));
}

val elementById(std::string_view id)
{
    return document().call<val>("getElementById", std::string(id));
}

std::string cssPixels(int pixels)
{
    return std::to_string(pixels) + "px";
}

double lengthOf(const val &style, const char *property)
{
    return val::global("parseFloat")(style[property]).as<double>();
}

// Measures text off the page, in a canvas that is never shown, made when a key first writes.
val measuringContext()
{
    static const val context = element("canvas").call<val>("getContext", std::string("2d"));
    return context;
}

} // namespace

WebWindow::WebWindow(const FormDesign &design) :
    ToolkitWindow(design),
    mainElement(elementById(design.name)),
    entry(val::null()),
    total(val::null()),
    firstInTabOrder(val::null()),
    entryNews(element("div"))
{
    // The page's HTML already holds the window as the design has it (window_markup.h), in English;
    // here it takes the words of the user's language, and its name as HTML writes it ("pt-BR").
    std::string language(spokenLanguage().name);
    std::replace(language.begin(), language.end(), '_', '-');
    document()["documentElement"].set("lang", language);
    document().set("title", std::string(design.caption));

    for (const ControlDesign &control : design.controls) {
        val widget = elementById(control.name);
        if (!control.accessibleName.empty())
            widget.call<void>("setAttribute", std::string("aria-label"),
                              std::string(translated(control.accessibleName)));
        if (control.kind == ControlKind::TextBox)
            entry = widget;
        if (control.kind == ControlKind::Label)
            total = widget;
    }
    // The page's order is the tab order (window_markup.h); the script takes Tab round from the
    // last stop to the first.
    const std::vector<const ControlDesign *> stops = tabStops(design);
    if (!stops.empty()) {
        firstInTabOrder = elementById(stops.front()->name);
        addcalcTabRound(std::string(stops.front()->name).c_str(),
                        std::string(stops.back()->name).c_str());
    }
    addcalcListenToWindow(std::string(design.name).c_str());

    // In the page from the start, as a screen reader follows only a live region it has met; out of
    // sight, as pages hide a text meant for screen readers alone. Styled through the style object,
    // as the page's policy refuses a style attribute.
    entryNews.set("id", std::string("entry-news"));
    entryNews.call<void>("setAttribute", std::string("aria-live"), std::string("polite"));
    const std::pair<const char *, const char *> outOfSight[]
        = {{"position", "absolute"},    {"width", "1px"},
           {"height", "1px"},           {"overflow", "hidden"},
           {"clip-path", "inset(50%)"}, {"white-space", "nowrap"}};
    for (const auto &[property, value] : outOfSight)
        entryNews["style"].call<void>("setProperty", std::string(property), std::string(value));
    mainElement.call<void>("after", entryNews);

    // The page's script looks at the browser's locale while the program loads (page_start.js).
    setDecimalSeparator(val::module_property("decimalSeparator")().as<std::string>());
    placeAt(96, 96);
}

void WebWindow::click(std::string_view key)
{
    if (const auto keyed = entryKeyedBy([&] { host().dispatch(key, Event::Click); }))
        entryNews.set("textContent", *keyed);
}

val WebWindow::elementOf(TextControl control) const
{
    return control == TextControl::Entry ? entry : total;
}

std::string WebWindow::text(TextControl control) const
{
    return elementOf(control)[control == TextControl::Entry ? "value" : "textContent"]
        .as<std::string>();
}

void WebWindow::writeText(TextControl control, std::string_view text)
{
    elementOf(control).set(control == TextControl::Entry ? "value" : "textContent",
                           std::string(text));
}

// The controls' boxes include their borders and padding (calculator.css), and the entry draws a
// caret after the last character, which must fit too or the start of the text scrolls away.
int WebWindow::widthToShow(TextControl control, std::string_view text) const
{
    const val style = val::global("getComputedStyle")(elementOf(control));
    val context = measuringContext();
    context.set("font",
                style["fontStyle"].as<std::string>() + " " + style["fontWeight"].as<std::string>()
                    + " " + style["fontSize"].as<std::string>() + " "
                    + style["fontFamily"].as<std::string>());
    // The user's own style may space letters and words wider (as WCAG's text spacing asks a page to
    // bear); the canvas spaces them alike. Their "normal" is no length a canvas takes.
    for (const char *spacing : {"letterSpacing", "wordSpacing"}) {
        const std::string length = style[spacing].as<std::string>();
        context.set(spacing, length == "normal" ? std::string("0px") : length);
    }
    const double textWidth
        = context.call<val>("measureText", std::string(text))["width"].as<double>();
    double frame = 0;
    for (const char *side : {"borderLeftWidth", "borderRightWidth", "paddingLeft", "paddingRight"})
        frame += lengthOf(style, side);
    const int caret = control == TextControl::Entry ? 1 : 0;
    return static_cast<int>(std::ceil(textWidth + frame)) + caret;
}

void WebWindow::placeTexts(const Place &entryPlace, const Place &totalPlace, int clientWidth)
{
    for (auto [element, place] : {std::pair(entry, entryPlace), {total, totalPlace}}) {
        val style = element["style"];
        style.set("left", cssPixels(place.left));
        style.set("top", cssPixels(place.top));
        style.set("width", cssPixels(place.width));
        style.set("height", cssPixels(place.height));
    }
    // The page scales the window to fill the viewport by this width (calculator.css).
    mainElement["style"].call<void>("setProperty", std::string("--width"), cssPixels(clientWidth));
}

void WebWindow::show()
{
    entry.call<void>("removeAttribute", std::string("readonly"));
    if (!firstInTabOrder.isNull())
        firstInTabOrder.call<void>("focus");
}

void WebWindow::unload()
{
    mainElement.call<void>("remove");
    entryNews.call<void>("remove");
    val note = element("section");
    note.set("id", std::string("ended"));
    val words = element("p");
    words.set("textContent",
              std::string(translated(translatable("addcalc", "The calculator has ended."))));
    val again = element("button");
    again.set("type", std::string("button"));
    again.set("textContent", std::string(translated(translatable("addcalc", "Start again"))));
    note.call<void>("append", words, again);
    document()["body"].call<void>("append", note);
    again.call<void>("focus");
    addcalcListenToEnd("ended");
}

void WebWindow::showReport(const char *words, const char *explanation)
{
    val dialog = element("dialog");
    dialog.set("id", std::string("report"));
    dialog.call<void>("setAttribute", std::string("aria-labelledby"), std::string("report-title"));
    val title = element("h1");
    title.set("id", std::string("report-title"));
    title.set("textContent", std::string(design().caption));
    val text = element("p");
    text.set("id", std::string("report-words"));
    text.set("textContent", std::string(translated(words)));
    // A form of method "dialog" closes its dialog when sent, with no script of its own.
    val form = element("form");
    form.set("method", std::string("dialog"));
    val ok = element("button");
    ok.set("textContent", std::string(translated(translatable("addcalc", "OK"))));
    form.call<void>("append", ok);
    dialog.call<void>("append", title, text);
    std::string description = "report-words";
    if (*explanation) {
        val sentence = element("p");
        sentence.set("id", std::string("report-explanation"));
        sentence.set("textContent", std::string(translated(explanation)));
        dialog.call<void>("append", sentence);
        description += " report-explanation";
    }
    // A screen reader reads the message with the dialog's name as it opens.
    dialog.call<void>("setAttribute", std::string("aria-describedby"), description);
    dialog.call<void>("append", form);
    document()["body"].call<void>("append", dialog);
    addcalcListenToReport("report");
    dialog.call<void>("showModal");
    ok.call<void>("focus");
}

void WebWindow::end()
{
    unload();
}

} // namespace addcalc::runtime
