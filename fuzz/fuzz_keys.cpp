// SPDX-License-Identifier: MIT
// The calculator on arbitrary key presses and typed entries. The input reads as text: '0' to '9',
// '+', 'C' (CC), 'E' (CE) and 'X' (Off) press keys; a text between single quotes is typed into the
// entry; other bytes are skipped. A leading ',' gives the user a comma for the separator.
#include "errors.h"
#include "frmCalculator.h"
#include "fuzz_check.h"
#include "headless_runtime.h"
#include "number_text.h"

#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

using addcalc::frmCalculator;
using addcalc::fuzz::require;
using addcalc::runtime::ArithmeticError;
using addcalc::runtime::ConversionError;
using addcalc::runtime::HeadlessRuntime;

namespace {

using Procedure = void (frmCalculator::*)();

Procedure procedureFor(char key)
{
    static constexpr Procedure digits[] = {
        &frmCalculator::cmd0_Click, &frmCalculator::cmd1_Click, &frmCalculator::cmd2_Click,
        &frmCalculator::cmd3_Click, &frmCalculator::cmd4_Click, &frmCalculator::cmd5_Click,
        &frmCalculator::cmd6_Click, &frmCalculator::cmd7_Click, &frmCalculator::cmd8_Click,
        &frmCalculator::cmd9_Click,
    };
    switch (key) {
    case '+':
        return &frmCalculator::cmdAdd_Click;
    case 'C':
        return &frmCalculator::cmdCC_Click;
    case 'E':
        return &frmCalculator::cmdCE_Click;
    case 'X':
        return &frmCalculator::cmdOff_Click;
    default:
        return key >= '0' && key <= '9' ? digits[key - '0'] : nullptr;
    }
}

bool sameDouble(double a, double b)
{
    return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

struct Session
{
    HeadlessRuntime window;
    frmCalculator form{window};
    std::string_view input;

    void requireCaptionShowsTotal()
    {
        require(std::isfinite(form.dblTotal), "the total is a finite number", input);
        require(window.caption
                    == "Total: " + addcalc::numberToText(form.dblTotal, window.separator),
                "the caption is \"Total: \" and the text of the total", input);
    }

    void press(char key)
    {
        const std::string entry = window.entry;
        const std::string caption = window.caption;
        const double total = form.dblTotal;
        bool failed = false;
        try {
            (form.*procedureFor(key))();
        } catch (const ConversionError &) {
            failed = true;
        } catch (const ArithmeticError &) {
            failed = true;
        } catch (...) {
            require(false, "nothing but the two calculator errors escapes a key", input);
        }
        if (failed) {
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
    if (steps.starts_with(',')) {
        // Assigned as a character: GCC 12 warns falsely (-Wrestrict) on a literal here.
        session.window.separator.assign(1, ',');
        steps.remove_prefix(1);
    }
    session.form.Form_Load();
    session.requireCaptionShowsTotal();

    while (!steps.empty()) {
        const char step = steps.front();
        steps.remove_prefix(1);
        if (step == '\'') {
            const std::size_t close = steps.find('\'');
            session.window.entry = steps.substr(0, close);
            steps.remove_prefix(close == std::string_view::npos ? steps.size() : close + 1);
        } else if (procedureFor(step)) {
            session.press(step);
            if (step == 'X') {
                require(session.window.unloaded, "Off unloads the window", session.input);
                break;
            }
        }
    }
    return 0;
}
