// SPDX-License-Identifier: MIT
// The event table: which procedure each key's click and the window's Load run.
#include "events.h"

#include "design.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace addcalc::form {

namespace {

using runtime::Event;

struct EventBinding
{
    std::string_view source;
    Event event;
    Procedure procedure;
};

// Bound by member pointer rather than by name, so a renamed procedure breaks the build instead
// of quietly losing its key.
constexpr auto bindings = std::to_array<EventBinding>({
    {"Form", Event::Load, &frmCalculator::Form_Load},
    {"cmd0", Event::Click, &frmCalculator::cmd0_Click},
    {"cmd1", Event::Click, &frmCalculator::cmd1_Click},
    {"cmd2", Event::Click, &frmCalculator::cmd2_Click},
    {"cmd3", Event::Click, &frmCalculator::cmd3_Click},
    {"cmd4", Event::Click, &frmCalculator::cmd4_Click},
    {"cmd5", Event::Click, &frmCalculator::cmd5_Click},
    {"cmd6", Event::Click, &frmCalculator::cmd6_Click},
    {"cmd7", Event::Click, &frmCalculator::cmd7_Click},
    {"cmd8", Event::Click, &frmCalculator::cmd8_Click},
    {"cmd9", Event::Click, &frmCalculator::cmd9_Click},
    {"cmdAdd", Event::Click, &frmCalculator::cmdAdd_Click},
    {"cmdCC", Event::Click, &frmCalculator::cmdCC_Click},
    {"cmdCE", Event::Click, &frmCalculator::cmdCE_Click},
    {"cmdOff", Event::Click, &frmCalculator::cmdOff_Click},
});

Procedure procedureFor(std::string_view source, Event event)
{
    // std::find_if rather than its ranges form, which emscripten's libc++ lacks.
    const auto binding = std::find_if(bindings.begin(), bindings.end(), [&](const EventBinding &b) {
        return b.source == source && b.event == event;
    });
    return binding != bindings.end() ? binding->procedure : nullptr;
}

class CalculatorForm final : public runtime::FormObject
{
public:
    explicit CalculatorForm(runtime::FormsRuntime &forms) : form(forms) { }

    void raise(std::string_view source, Event event) override
    {
        if (const Procedure procedure = procedureFor(source, event))
            (form.*procedure)();
    }

private:
    frmCalculator form;
};

} // namespace

Procedure keyProcedure(std::string_view caption)
{
    for (const runtime::ControlDesign &control : calculatorDesign().controls)
        if (control.kind == runtime::ControlKind::Button && control.caption == caption)
            return procedureFor(control.name, Event::Click);
    return nullptr;
}

std::unique_ptr<runtime::FormObject> createCalculatorForm(runtime::FormsRuntime &forms)
{
    return std::make_unique<CalculatorForm>(forms);
}

} // namespace addcalc::form
