// SPDX-License-Identifier: MIT
// The yardstick for the Windows program's start-up: the least a Win32 program with a window can be,
// one window holding one of the calculator's keys, its client area the calculator's (from the
// design), opened the way the program opens its own. Its manifest asks for the same common
// controls and DPI awareness as the program's.
#include "bare_frame.h"

#include <algorithm>
#include <string>

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int showCommand)
{
    int dots = 0;
    const HWND window = bare_frame::create(instance, L"BareWindow", L"Bare Window", dots);
    // One of the calculator's keys, in its place.
    const auto &design = addcalc::form::calculatorDesign();
    const auto &key
        = *std::ranges::find(design.controls, "cmd7", &addcalc::runtime::ControlDesign::name);
    const std::wstring caption(key.caption.begin(), key.caption.end());
    const addcalc::runtime::Place place = addcalc::runtime::placeOf(key, dots, dots);
    CreateWindowExW(0, L"BUTTON", caption.c_str(),
                    WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, place.left, place.top,
                    place.width, place.height, window, nullptr, instance, nullptr);
    ShowWindow(window, showCommand);
    return bare_frame::runMessageLoop();
}
