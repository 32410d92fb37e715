// SPDX-License-Identifier: MIT
#include "web_runtime.h"

#include "translatable.h"

#include <algorithm>
#include <string>
#include <vector>

// page_events.js
extern "C" {
// These are defined in page_events.js and each takes an element's id; every call below comes only
// after that element is in the document.
void addcalcListenToWindow(const char *windowId);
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
    // The new element has no parent until something appends it.
    return document().call<val>("createElement", std::string(tag));
}

std::string pixels(int twips)
{
    // Gives a CSS length: the twips, turned into pixels by twipsToPixels, followed by "px".
    return std::to_string(twipsToPixels(twips)) + "px";
}

void setFont(val style, const FontDesign &font)
{
    // Where the design's font is missing, as it is outside Windows, a sans-serif face of the same
    // size and weight stands in.
    style.set("fontFamily", "\"" + std::string(font.family) + "\", sans-serif");
    // The point size is passed as CSS points, so the browser turns it into pixels itself.
    style.set("fontSize", std::to_string(font.pointSize) + "pt");
    style.set("fontWeight", std::to_string(font.weight));
}

val createControl(const ControlDesign &design)
{
    switch (design.kind) {
    case ControlKind::Button: {
        val button = element("button");
        button.set("type", std::string("button"));
        button.set("name", std::string(design.name));
        button.set("textContent", std::string(design.caption));
        return button;
    }
    case ControlKind::TextBox: {
        val input = element("input");
        input.set("type", std::string("text"));
        // No maxlength: the entry has no limit on its length.
        input.set("spellcheck", false);
        input.call<void>("setAttribute", std::string("autocomplete"), std::string("off"));
        return input;
    }
    case ControlKind::Label: {
        val output = element("output");
        // textContent sets the caption as plain text, and no markup is read from it.
        output.set("textContent", std::string(design.caption));
        return output;
    }
    }
    return val::null();
}

} // namespace

WebRuntime::WebRuntime(const FormDesign &design, const UserWords &words) :
    design(design),
    userWords(words),
    window(element("main")),
    entry(val::null()),
    total(val::null()),
    firstInTabOrder(val::null())
{
    // The page's lang follows the language UserWords chose, so a screen reader reads the words in
    // that language.
    document()["documentElement"].set("lang", words.language());
    document().set("title", std::string(design.caption));

    window.set("id", std::string(design.name));
    window.set("hidden", true);
    window.call<void>("setAttribute", std::string("aria-label"), std::string(design.caption));
    val windowStyle = window["style"];
    windowStyle.set("width", pixels(design.clientWidth));
    windowStyle.set("height", pixels(design.clientHeight));
    setFont(windowStyle, design.font);

    // The page's own order is the tab order, so Tab and the screen reader's reading follow it
    // without positive tabindex values, which would put the keys ahead of the rest of the page.
    std::vector<const ControlDesign *> inTabOrder;
    for (const ControlDesign &control : design.controls)
        inTabOrder.push_back(&control);
    // stable_sort keeps the design's order where tab indexes tie; for tab indexes 2, 0 and 1, the
    // controls are appended in the order 0, 1, 2.
    std::stable_sort(
        inTabOrder.begin(), inTabOrder.end(),
        [](const ControlDesign *a, const ControlDesign *b) { return a->tabIndex < b->tabIndex; });

    for (const ControlDesign *control : inTabOrder) {
        val widget = createControl(*control);
        widget.set("id", std::string(control->name));
        val style = widget["style"];
        style.set("left", pixels(control->left));
        style.set("top", pixels(control->top));
        style.set("width", pixels(control->width));
        style.set("height", pixels(control->height));
        if (control->font)
            setFont(style, *control->font);
        if (!control->accessibleName.empty())
            widget.call<void>("setAttribute", std::string("aria-label"),
                              words.words(control->accessibleName));
        // The last text box becomes the entry, and the last label becomes the total.
        if (control->kind == ControlKind::TextBox)
            entry = widget;
        if (control->kind == ControlKind::Label)
            total = widget;
        else if (firstInTabOrder.isNull())
            firstInTabOrder = widget;
        window.call<void>("append", widget);
    }
    // The window joins the page only once it holds all its controls, and only from then on can the
    // script find it by id.
    document()["body"].call<void>("append", window);
    addcalcListenToWindow(std::string(design.name).c_str());

    // Formats 1.5 in the browser's default locale and keeps the part typed "decimal": a locale
    // that writes 1,5 gives ","; if there is no such part, separator keeps its earlier value.
    const val parts = val::global("Intl")["NumberFormat"].new_().call<val>("formatToParts", 1.5);
    for (int i = 0; i < parts["length"].as<int>(); ++i)
        if (parts[i]["type"].as<std::string>() == "decimal")
            separator = parts[i]["value"].as<std::string>();
}

std::string WebRuntime::entryText() const
{
    return entry["value"].as<std::string>();
}

void WebRuntime::setEntryText(std::string_view text)
{
    entry.set("value", std::string(text));
}

void WebRuntime::setTotalCaption(std::string_view text)
{
    total.set("textContent", std::string(text));
}

void WebRuntime::show()
{
    // Focus comes after unhiding, because a hidden element cannot take it.
    window.set("hidden", false);
    if (!firstInTabOrder.isNull())
        firstInTabOrder.call<void>("focus");
}

void WebRuntime::unload()
{
    // The window leaves the document and the note takes its place at the end of the body; its
    // button gets the focus, so keyboard users land on it.
    window.call<void>("remove");
    val note = element("section");
    note.set("id", std::string("ended"));
    val words = element("p");
    words.set("textContent", userWords.words(translatable("addcalc", "The calculator has ended.")));
    val again = element("button");
    again.set("type", std::string("button"));
    again.set("textContent", userWords.words(translatable("addcalc", "Start again")));
    note.call<void>("append", words, again);
    document()["body"].call<void>("append", note);
    again.call<void>("focus");
    addcalcListenToEnd("ended");
}

std::string WebRuntime::decimalSeparator() const
{
    return separator;
}

void WebRuntime::showReport(std::string_view words, std::string_view explanation)
{
    val dialog = element("dialog");
    // This is a fixed id, which addcalcListenToReport is given once the dialog is in the document.
    dialog.set("id", std::string("report"));
    dialog.call<void>("setAttribute", std::string("aria-labelledby"), std::string("report-title"));
    val title = element("h1");
    title.set("id", std::string("report-title"));
    // The dialog is titled with the window's caption; the words and the explanation arrive in
    // English and are translated here.
    title.set("textContent", std::string(design.caption));
    val text = element("p");
    text.set("textContent", userWords.words(words));
    // A form of method "dialog" closes its dialog when sent, with no script of its own.
    val form = element("form");
    form.set("method", std::string("dialog"));
    val ok = element("button");
    ok.set("textContent", userWords.words(translatable("addcalc", "OK")));
    form.call<void>("append", ok);
    dialog.call<void>("append", title, text);
    // Errors that the calculator did not raise come with an empty explanation, and then no second
    // paragraph is added.
    if (!explanation.empty()) {
        val sentence = element("p");
        sentence.set("textContent", userWords.words(explanation));
        dialog.call<void>("append", sentence);
    }
    dialog.call<void>("append", form);
    document()["body"].call<void>("append", dialog);
    addcalcListenToReport("report");
    // showModal returns at once; the host learns of the closing later, through reportClosed.
    dialog.call<void>("showModal");
    // The focus goes to OK, so Enter or Space closes the dialog straight away.
    ok.call<void>("focus");
}

} // namespace addcalc::runtime
