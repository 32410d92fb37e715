// SPDX-License-Identifier: MIT
// The system's own single-line edit alone in a window, styled and placed as the calculator's entry
// and with the same manifest, and no code of ours behind it: what a long text costs the edit
// itself, against which the calculator's long entry is measured (bench/windows/long_entry.sh).
#include "design.h"
#include "layout.h"

#include <windows.h>

#include <algorithm>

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
    windowClass.lpszClassName = L"BareEdit";
    RegisterClassExW(&windowClass);

    const auto &design = addcalc::window::calculatorDesign();
    const HWND window = CreateWindowExW(0, L"BareEdit", L"Bare Edit", frameStyle, CW_USEDEFAULT,
                                        CW_USEDEFAULT, 0, 0, nullptr, nullptr, instance, nullptr);
    const UINT dpi = GetDpiForWindow(window);
    const int dots = static_cast<int>(dpi);
    const addcalc::runtime::Place client = addcalc::runtime::clientPlaceOf(design, dots, dots);
    RECT frame{0, 0, client.width, client.height};
    AdjustWindowRectExForDpi(&frame, frameStyle, FALSE, 0, dpi);
    SetWindowPos(window, nullptr, 0, 0, frame.right - frame.left, frame.bottom - frame.top,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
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

    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return 0;
}
