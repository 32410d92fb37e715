// SPDX-License-Identifier: MIT
#pragma once

#include <windows.h>

#include <string_view>

struct IAccPropServices;

namespace addcalc::runtime {

// What a screen reader learns of the window beyond what the standard controls tell it: the entry's
// name, and that the total and the entry's news (the number a key last wrote into the entry) are
// polite live regions, read out when the window says they changed
// (EVENT_OBJECT_LIVEREGIONCHANGED). All are annotations kept by the system's annotation service
// (IAccPropServices) for as long as this object lives. Its COM library, ole32, is loaded from
// System32 when the object is made rather than imported, so a start that never gets here does not
// load it at all.
class AccessibleAnnotations
{
public:
    AccessibleAnnotations(HWND entry, std::string_view entryName, HWND total, HWND entryNews);
    ~AccessibleAnnotations();
    AccessibleAnnotations(const AccessibleAnnotations &) = delete;
    AccessibleAnnotations &operator=(const AccessibleAnnotations &) = delete;

private:
    HMODULE ole32 = nullptr;
    bool comStarted = false;
    IAccPropServices *services = nullptr;
    HWND entry;
    HWND total;
    HWND entryNews;
};

} // namespace addcalc::runtime
