// SPDX-License-Identifier: MIT
#include "raise_and_report.h"

#include "errors.h"
#include "translatable.h"

#include <exception>

namespace addcalc::runtime {

bool raiseAndReport(FormObject &form, std::string_view source, Event event,
                    const std::function<void(const char *words, const char *explanation)> &report)
{
    try {
        form.raise(source, event);
        return false;
    } catch (const RuntimeError &error) {
        // The key wrote nothing before it failed, so the user carries on where they were.
        report(error.what(), error.explanation());
        return false;
    } catch (const std::exception &error) {
        report(error.what(), "");
    } catch (...) {
        report(translatable("addcalc", "Unexpected error"), "");
    }
    return true;
}

} // namespace addcalc::runtime
