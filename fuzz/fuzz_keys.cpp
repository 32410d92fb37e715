// SPDX-License-Identifier: MIT
// The calculator on arbitrary key presses and typed entries, in the language of key_script.h.
#include "errors.h"
#include "frmCalculator.h"
#include "fuzz_check.h"
#include "headless_runtime.h"
#include "key_script.h"
#include "number_text.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

using addcalc::frmCalculator;
using addcalc::fuzz::bitsOf;
using addcalc::fuzz::require;
using addcalc::fuzz::stepProcedure;
using addcalc::runtime::ArithmeticError;
using addcalc::runtime::ConversionError;
using addcalc::runtime::HeadlessRuntime;

namespace {

// Compares by bits, so 0.0 and -0.0 differ: a key that only flips a zero total's sign still counts
// as a change.
bool sameDouble(double a, double b)
{
    return bitsOf(a) == bitsOf(b);
}

// form is declared after window, so window already exists when form is built from it.
struct Session
{
    HeadlessRuntime window;
    frmCalculator form{window};
    // Views the fuzzer's bytes, valid only during one LLVMFuzzerTestOneInput call; kept whole for
    // every failure report.
    std::string_view input;

    // The first check must come first, because numberToText asserts a finite value. A total of
    // 12.5 with a comma separator must read "Total: 12,5".
    void requireCaptionShowsTotal()
    {
        require(std::isfinite(form.dblTotal), "the total is a finite number", input);
        require(window.caption
                    == "Total: " + addcalc::numberToText(form.dblTotal, window.separator),
                "the caption is \"Total: \" and the text of the total", input);
    }

    void press(char key)
    {
        // Copies rather than views, since the key may rewrite the strings.
        const std::string entry = window.entry;
        const std::string caption = window.caption;
        const double total = form.dblTotal;
        bool failed = false;
        try {
            (form.*stepProcedure(key))();
        } catch (const ConversionError &) {
            failed = true;
        } catch (const ArithmeticError &) {
            failed = true;
        } catch (...) {
            // Any other exception aborts here, with the input printed.
            require(false, "nothing but the two calculator errors escapes a key", input);
        }
        if (failed) {
            // The keys checked as CC ('C'), CE ('E') and Off ('X') must never fail.
            require(key != 'C' && key != 'E' && key != 'X', "only a key that reads the entry fails",
                    input);
            require(window.entry == entry && window.caption == caption
                        && sameDouble(form.dblTotal, total),
                    "a key that fails leaves entry, total and caption as they were", input);
        } else if (key == 'C' || key == 'E' || key == '+') {
            require(window.entry == "0", "the key resets the entry to 0", input);
            if (key == 'C')
                require(sameDouble(form.dblTotal, total), "CC leaves the total alone", input);
            if (key == 'E')
                require(sameDouble(form.dblTotal, 0.0), "CE sets the total to 0", input);
        }
        requireCaptionShowsTotal();
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    std::string_view steps(reinterpret_cast<const char *>(data), size);
    Session session;
    session.input = steps;
    // May consume a leading marker from steps; input was set first, so reports still show every
    // byte.
    if (addcalc::fuzz::takeCommaSeparator(steps)) {
        // Assigned as a character: GCC 12 warns falsely (-Wrestrict) on a literal here.
        session.window.separator.assign(1, ',');
    }
    // Load runs before any key, and the first caption check follows it.
    session.form.Form_Load();
    session.requireCaptionShowsTotal();

    addcalc::fuzz::runKeyScript(
        steps, [&](std::string_view text) { session.window.entry = text; },
        [&](char key) {
            session.press(key);
            // Keys after Off still run, on the unloaded window.
            if (key == 'X')
                require(session.window.unloaded, "Off unloads the window", session.input);
        });
    // Always 0: a broken property reports itself by aborting inside require.
    return 0;
}
