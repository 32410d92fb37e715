// SPDX-License-Identifier: MIT
#pragma once

#include "design.h"
#include "layout.h"

#include <windows.h>

// What both bare Windows programs share: a top-level window of the calculator's frame style and
// client size at the DPI of the monitor it opens on, and a message loop that ends with it.
namespace bare_frame {

constexpr DWORD frameStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;

inline LRESULT CALLBACK windowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_DESTROY) {
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

// The window, not yet shown, sized for the calculator's client area; `dots` is its DPI.
inline HWND create(HINSTANCE instance, const wchar_t *className, const wchar_t *title, int &dots)
{
    WNDCLASSEXW windowClass = {};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = windowProcedure;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    windowClass.lpszClassName = className;
    RegisterClassExW(&windowClass);

    const HWND window = CreateWindowExW(0, className, title, frameStyle, CW_USEDEFAULT,
                                        CW_USEDEFAULT, 0, 0, nullptr, nullptr, instance, nullptr);
    const UINT dpi = GetDpiForWindow(window);
    dots = static_cast<int>(dpi);
    const addcalc::runtime::Place client
        = addcalc::runtime::clientPlaceOf(addcalc::form::calculatorDesign(), dots, dots);
    RECT frame{0, 0, client.width, client.height};
    AdjustWindowRectExForDpi(&frame, frameStyle, FALSE, 0, dpi);
    SetWindowPos(window, nullptr, 0, 0, frame.right - frame.left, frame.bottom - frame.top,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    return window;
}

inline int runMessageLoop()
{
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return 0;
}

} // namespace bare_frame
