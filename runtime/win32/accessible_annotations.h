// SPDX-License-Identifier: MIT
#pragma once

#include <windows.h>

#include <string_view>

struct IAccPropServices;

namespace addcalc::runtime {

// What a screen reader learns of the window beyond what the standard controls tell it: the entry's
// name, and that the total is a polite live region, read out when the window says it changed
// (EVENT_OBJECT_LIVEREGIONCHANGED). Both are annotations kept by the system's annotation service
// (IAccPropServices) for as long as this object lives. Its COM library, ole32, is loaded from
// System32 when the object is made rather than imported, so a start that never gets here does not
// load it at all.
class AccessibleAnnotations
{
public:
    AccessibleAnnotations(HWND entry, std::string_view entryName, HWND total);
    ~AccessibleAnnotations();
    AccessibleAnnotations(const AccessibleAnnotations &) = delete;
    AccessibleAnnotations &operator=(const AccessibleAnnotations &) = delete;

private:
    HMODULE ole32 = nullptr;
    bool comStarted = false;
    IAccPropServices *services = nullptr;
    HWND entry;
    HWND total;
};

} // namespace addcalc::runtime
