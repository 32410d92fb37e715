// SPDX-License-Identifier: MIT
// The system's own single-line edit alone in a window, styled and placed as the calculator's entry
// and with the same manifest, and no code of ours behind it: what a long text costs the edit
// itself, against which the calculator's long entry is measured (bench/windows/long_entry.sh).
#include "bare_frame.h"

#include <algorithm>

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int showCommand)
{
    int dots = 0;
    const HWND window = bare_frame::create(instance, L"BareEdit", L"Bare Edit", dots);
    const auto &design = addcalc::form::calculatorDesign();
    const auto &entry
        = *std::ranges::find(design.controls, "txtNumbers", &addcalc::runtime::ControlDesign::name);
    const addcalc::runtime::Place place = addcalc::runtime::placeOf(entry, dots, dots);
    const HWND edit = CreateWindowExW(
        WS_EX_CLIENTEDGE, L"EDIT", L"0",
        WS_CHILD | WS_VISIBLE | WS_TABSTOP | ES_RIGHT | ES_AUTOHSCROLL, place.left, place.top,
        place.width, place.height, window, nullptr, instance, nullptr);
    SendMessageW(edit, EM_SETLIMITTEXT, 0x7FFFFFFE, 0);
    ShowWindow(window, showCommand);
    SetFocus(edit);
    return bare_frame::runMessageLoop();
}
