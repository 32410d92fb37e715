// SPDX-License-Identifier: MIT
// The yardstick for the Windows program's start-up: the least a Win32 program with a window can be,
// one window holding one of the calculator's keys, its client area the calculator's (from the
// design), opened the way the program opens its own. Its manifest asks for the same common
// controls and DPI awareness as the program's.
#include "design.h"
#include "layout.h"

#include <windows.h>

#include <algorithm>
#include <string>

namespace {

constexpr DWORD frameStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;

LRESULT CALLBACK windowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_DESTROY) {
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

} // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int showCommand)
{
    WNDCLASSEXW windowClass = {};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = windowProcedure;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    windowClass.lpszClassName = L"BareWindow";
    RegisterClassExW(&windowClass);

    const HWND window = CreateWindowExW(0, L"BareWindow", L"Bare Window", frameStyle, CW_USEDEFAULT,
                                        CW_USEDEFAULT, 0, 0, nullptr, nullptr, instance, nullptr);
    const UINT dpi = GetDpiForWindow(window);
    const int dots = static_cast<int>(dpi);
    const auto &design = addcalc::window::calculatorDesign();
    const addcalc::runtime::Place client = addcalc::runtime::clientPlaceOf(design, dots, dots);
    RECT frame{0, 0, client.width, client.height};
    AdjustWindowRectExForDpi(&frame, frameStyle, FALSE, 0, dpi);
    SetWindowPos(window, nullptr, 0, 0, frame.right - frame.left, frame.bottom - frame.top,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    // One of the calculator's keys, in its place.
    const auto &key
        = *std::ranges::find(design.controls, "cmd7", &addcalc::runtime::ControlDesign::name);
    const std::wstring caption(key.caption.begin(), key.caption.end());
    const addcalc::runtime::Place place = addcalc::runtime::placeOf(key, dots, dots);
    CreateWindowExW(0, L"BUTTON", caption.c_str(),
                    WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, place.left, place.top,
                    place.width, place.height, window, nullptr, instance, nullptr);
    ShowWindow(window, showCommand);

    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return 0;
}
