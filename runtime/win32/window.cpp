// SPDX-License-Identifier: MIT
// Win32Window: the window on the Win32 API, its controls, their texts and places, and its reports.
#include "window.h"

#include "application_resources.h"
#include "caption_number.h"
#include "layout.h"
#include "toolkit_text.h"
#include "translatable.h"
#include "translation.h"

#include <commctrl.h>
#include <windowsx.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <string_view>
#include <utility>

namespace addcalc::runtime {

namespace {

constexpr int pointsPerInch = 72;
constexpr DWORD frameStyle
    = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPCHILDREN;
// IDs 1 and 2 are IDOK and IDCANCEL, which the dialog keys Enter and Escape send.
constexpr int firstControlId = 100;
// An edit takes 30,000 characters by default; this entry has no limit but the largest a
// single-line edit accepts.
constexpr WPARAM noLengthLimit = 0x7FFFFFFE;
// Fires once the first paint is done: WM_TIMER comes only when no other message waits.
constexpr UINT_PTR firstIdleTimer = 1;
constexpr UINT copyCommand = 1;

bool sameFont(const FontDesign &a, const FontDesign &b)
{
    return a.family == b.family && a.pointSize == b.pointSize && a.weight == b.weight;
}

struct ControlClass
{
    const wchar_t *name;
    DWORD style;
    DWORD extendedStyle;
};

ControlClass controlClass(ControlKind kind)
{
    switch (kind) {
    case ControlKind::Button:
        // A plain push button: the window has no default button for Enter to press.
        return {L"BUTTON", BS_PUSHBUTTON, 0};
    case ControlKind::TextBox:
        return {L"EDIT", ES_RIGHT | ES_AUTOHSCROLL, WS_EX_CLIENTEDGE};
    case ControlKind::Label:
        break;
    }
    // One line, centred vertically; an ampersand in a total is a character, not an access key.
    return {L"STATIC", SS_RIGHT | SS_CENTERIMAGE | SS_NOPREFIX, 0};
}

// Windows allows a decimal separator of up to three characters.
constexpr size_t longestSeparator = 3;

// Read where the regional settings keep the user's own separator, afresh each time:
// GetLocaleInfoEx may answer from a copy the process took before, which a change made in the
// control panel does not reach. Without a setting of the user's own, the user's locale's.
std::wstring userDecimalSetting()
{
    // One character more than Windows allows, to see a longer one.
    wchar_t separator[longestSeparator + 2] = {};
    DWORD size = sizeof separator;
    const LSTATUS read = RegGetValueW(HKEY_CURRENT_USER, L"Control Panel\\International",
                                      L"sDecimal", RRF_RT_REG_SZ, nullptr, separator, &size);
    if (read == ERROR_SUCCESS)
        return separator;
    if (read != ERROR_FILE_NOT_FOUND)
        return {};
    if (GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_SDECIMAL, separator,
                        static_cast<int>(longestSeparator + 1))
        == 0)
        return {};
    return separator;
}

// A separator that is empty, holds a digit or is too long, as only a hand-edited registry gives,
// would read "2.5" as 25 or not at all; the point stands in for it.
std::string userDecimalSeparator()
{
    const std::wstring separator = userDecimalSetting();
    WORD types[longestSeparator] = {};
    const bool usable = !separator.empty() && separator.size() <= longestSeparator
        && GetStringTypeW(CT_CTYPE1, separator.data(), static_cast<int>(separator.size()), types)
        && std::none_of(types, types + separator.size(),
                        [](WORD type) { return (type & C1_DIGIT) != 0; });
    return usable ? utf8Text(separator) : ".";
}

std::wstring windowText(HWND window)
{
    std::wstring text(static_cast<size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
    text.resize(
        static_cast<size_t>(GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
    return text;
}

// The width of a text in the control's font, in pixels.
int textWidth(HWND control, const std::wstring &text)
{
    const HDC context = GetDC(control);
    const HGDIOBJ previous
        = SelectObject(context, reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0)));
    SIZE extent = {};
    GetTextExtentPoint32W(context, text.c_str(), static_cast<int>(text.size()), &extent);
    SelectObject(context, previous);
    ReleaseDC(control, context);
    return extent.cx;
}

// Where a child window stands in its parent's client area.
Place placeOfChild(HWND child)
{
    RECT rectangle = {};
    GetWindowRect(child, &rectangle);
    MapWindowPoints(nullptr, GetParent(child), reinterpret_cast<POINT *>(&rectangle), 2);
    return {rectangle.left, rectangle.top, rectangle.right - rectangle.left,
            rectangle.bottom - rectangle.top};
}

} // namespace

Win32Window::Win32Window(const Project &project) : ToolkitWindow(project.startupForm)
{
    setDecimalSeparator(userDecimalSeparator());
    const HINSTANCE instance = GetModuleHandleW(nullptr);
    const std::wstring className = wideText(project.applicationId);
    auto icon = [instance](int sizeMetric) {
        const int size = GetSystemMetrics(sizeMetric);
        return static_cast<HICON>(LoadImageW(instance, MAKEINTRESOURCEW(ADDCALC_APPLICATION_ICON),
                                             IMAGE_ICON, size, size, LR_DEFAULTCOLOR));
    };

    WNDCLASSEXW windowClass = {};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = windowProcedure;
    windowClass.hInstance = instance;
    windowClass.hIcon = icon(SM_CXICON);
    windowClass.hIconSm = icon(SM_CXSMICON);
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    windowClass.lpszClassName = className.c_str();
    RegisterClassExW(&windowClass);

    // The DPI is the monitor's the window opens on, known once the window exists; it is sized then,
    // and its controls made in their places and fonts, so nothing is laid out twice.
    CreateWindowExW(0, className.c_str(), wideText(design().caption).c_str(), frameStyle,
                    CW_USEDEFAULT, CW_USEDEFAULT, 0, 0, nullptr, nullptr, instance, this);
    dpi = GetDpiForWindow(windowHandle);
    createControls();
    placeAt(static_cast<int>(dpi), static_cast<int>(dpi));
    fitTexts();
}

Win32Window::~Win32Window()
{
    if (windowHandle)
        DestroyWindow(windowHandle);
}

void Win32Window::createControls()
{
    // Each new child goes to the bottom of the z-order, and the dialog keys walk the z-order's tab
    // stops, so creating the controls by tab index gives Tab and Shift+Tab their order.
    const HINSTANCE instance = GetModuleHandleW(nullptr);
    int id = firstControlId;
    for (const ControlDesign *control : inTabOrder(design())) {
        const ControlClass kind = controlClass(control->kind);
        const DWORD tabStop = takesFocus(*control) ? WS_TABSTOP : 0;
        const Place place = placeOf(*control, static_cast<int>(dpi), static_cast<int>(dpi));
        const HWND handle = CreateWindowExW(
            kind.extendedStyle, kind.name, wideText(control->caption).c_str(),
            WS_CHILD | WS_VISIBLE | tabStop | kind.style, place.left, place.top, place.width,
            place.height, windowHandle, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id++)),
            instance, nullptr);
        SendMessageW(handle, WM_SETFONT, reinterpret_cast<WPARAM>(fontOf(*control)), FALSE);
        controls.push_back({control, handle});
        if (control->kind == ControlKind::TextBox) {
            entry = handle;
            SendMessageW(handle, EM_SETLIMITTEXT, noLengthLimit, 0);
            SetWindowSubclass(handle, entryProcedure, 0, reinterpret_cast<DWORD_PTR>(this));
        }
        if (control->kind == ControlKind::Label)
            total = handle;
        if (!firstInTabOrder && tabStop)
            firstInTabOrder = handle;
    }
    // Last, so it stands after the design's controls in the z-order that screen readers and the
    // dialog keys walk, and takes no place in either.
    entryNews = CreateWindowExW(0, L"STATIC", L"", WS_CHILD | WS_VISIBLE, 0, 0, 0, 0, windowHandle,
                                nullptr, instance, nullptr);
}

HFONT Win32Window::font(const FontDesign &wanted)
{
    const auto made = std::ranges::find_if(
        fonts, [&](const auto &font) { return sameFont(*font.first, wanted); });
    if (made != fonts.end())
        return made->second.get();

    LOGFONTW font = {};
    font.lfHeight = -static_cast<LONG>(std::lround(wanted.pointSize * dpi / pointsPerInch));
    font.lfWeight = wanted.weight;
    font.lfCharSet = ANSI_CHARSET;
    font.lfOutPrecision = OUT_DEFAULT_PRECIS;
    font.lfClipPrecision = CLIP_DEFAULT_PRECIS;
    font.lfQuality = DEFAULT_QUALITY;
    font.lfPitchAndFamily = VARIABLE_PITCH | FF_SWISS;
    const std::wstring family = wideText(wanted.family);
    family.copy(font.lfFaceName, LF_FACESIZE - 1);
    fonts.emplace_back(&wanted, Font(CreateFontIndirectW(&font)));
    return fonts.back().second.get();
}

HFONT Win32Window::fontOf(const ControlDesign &control)
{
    return font(control.font ? *control.font : design().font);
}

void Win32Window::placeControls(UINT newDpi)
{
    dpi = newDpi;
    // The controls still use the old fonts until each has its new one.
    const auto oldFonts = std::move(fonts);
    fonts.clear();
    const int dpiOfWindow = static_cast<int>(dpi);
    for (const Control &control : controls) {
        const Place place = placeOf(*control.design, dpiOfWindow, dpiOfWindow);
        SetWindowPos(control.handle, nullptr, place.left, place.top, place.width, place.height,
                     SWP_NOZORDER | SWP_NOACTIVATE);
        SendMessageW(control.handle, WM_SETFONT, reinterpret_cast<WPARAM>(fontOf(*control.design)),
                     TRUE);
    }
    placeAt(dpiOfWindow, dpiOfWindow);
    fitTexts();
}

SIZE Win32Window::frameSize() const
{
    RECT frame = {0, 0, clientWidth, twipsToPixels(design().clientHeight, static_cast<int>(dpi))};
    AdjustWindowRectExForDpi(&frame, frameStyle, FALSE, 0, dpi);
    return {frame.right - frame.left, frame.bottom - frame.top};
}

HWND Win32Window::handleOf(TextControl control) const
{
    return control == TextControl::Entry ? entry : total;
}

std::string Win32Window::text(TextControl control) const
{
    return utf8Text(windowText(handleOf(control)));
}

void Win32Window::writeText(TextControl control, std::string_view text)
{
    const std::wstring wide = wideText(text);
    SetWindowTextW(handleOf(control), wide.c_str());
    if (control == TextControl::Entry) {
        // The caret goes to the end, where the next digit appears, and takes the view with it.
        SendMessageW(entry, EM_SETSEL, wide.size(), static_cast<LPARAM>(wide.size()));
        SendMessageW(entry, EM_SCROLLCARET, 0, 0);
    } else if (annotations) {
        NotifyWinEvent(EVENT_OBJECT_LIVEREGIONCHANGED, total, OBJID_CLIENT, CHILDID_SELF);
    }
}

int Win32Window::widthToShow(TextControl control, std::string_view text) const
{
    const int width = textWidth(handleOf(control), wideText(text));
    if (control == TextControl::Total)
        return width;
    // What the edit draws its text in: the control less its border and margins, less a pixel for
    // the caret after the last character, which would otherwise scroll the first one out.
    RECT window = {};
    RECT formatting = {};
    GetWindowRect(entry, &window);
    SendMessageW(entry, EM_GETRECT, 0, reinterpret_cast<LPARAM>(&formatting));
    return width + (window.right - window.left) - (formatting.right - formatting.left) + 1;
}

void Win32Window::placeTexts(const Place &entryPlace, const Place &totalPlace, int width)
{
    // Every key writes a text, and most leave the places as they were; a move costs a trip to the
    // window system even then, so only what changed moves. Right-aligned text moves with the right
    // edge, so nothing drawn at the old size can be kept.
    for (const auto &[control, place] : {std::pair(entry, entryPlace), {total, totalPlace}})
        if (placeOfChild(control) != place)
            SetWindowPos(control, nullptr, place.left, place.top, place.width, place.height,
                         SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOCOPYBITS);
    clientWidth = width;
    const SIZE size = frameSize();
    RECT frame = {};
    GetWindowRect(windowHandle, &frame);
    if (frame.right - frame.left != size.cx || frame.bottom - frame.top != size.cy)
        SetWindowPos(windowHandle, nullptr, 0, 0, size.cx, size.cy,
                     SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void Win32Window::show()
{
    lastFocus = firstInTabOrder;
    // No paint is forced here: the first comes from the message loop, once Load has written the
    // entry and the total, so the window is drawn once, as the user first sees it.
    ShowWindow(windowHandle, SW_SHOWDEFAULT);
    SetFocus(firstInTabOrder);
    SetTimer(windowHandle, firstIdleTimer, USER_TIMER_MINIMUM, nullptr);
}

void Win32Window::unload()
{
    DestroyWindow(windowHandle);
}

void Win32Window::rememberFocus()
{
    const HWND focus = GetFocus();
    if (focus && IsChild(windowHandle, focus))
        lastFocus = focus;
}

LRESULT CALLBACK Win32Window::windowProcedure(HWND window, UINT message, WPARAM wParam,
                                              LPARAM lParam)
{
    if (message == WM_NCCREATE) {
        auto *self
            = static_cast<Win32Window *>(reinterpret_cast<CREATESTRUCTW *>(lParam)->lpCreateParams);
        self->windowHandle = window;
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
    }
    auto *self = reinterpret_cast<Win32Window *>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (message == WM_NCDESTROY && self) {
        self->windowHandle = nullptr;
        SetWindowLongPtrW(window, GWLP_USERDATA, 0);
    }
    if (self && self->windowHandle)
        return self->handle(message, wParam, lParam);
    return DefWindowProcW(window, message, wParam, lParam);
}

LRESULT Win32Window::handle(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_COMMAND: {
        // Enter and Escape arrive as IDOK and IDCANCEL from no control, and match none here.
        if (HIWORD(wParam) != BN_CLICKED)
            break;
        const auto sender
            = std::ranges::find(controls, reinterpret_cast<HWND>(lParam), &Control::handle);
        if (sender == controls.end())
            return 0;
        // The focus comes back where it was when the key ran, after a message about it too.
        rememberFocus();
        click(sender->design->name);
        return 0;
    }
    case WM_ACTIVATE:
        // A plain window forgets which control had the focus when it is deactivated.
        if (LOWORD(wParam) == WA_INACTIVE)
            rememberFocus();
        break;
    case WM_SETFOCUS:
        if (lastFocus)
            SetFocus(lastFocus);
        return 0;
    case WM_SETTINGCHANGE:
        // The regional settings announce a change as "intl"; the next key reads and writes with
        // the separator the user has now.
        if (lParam && std::wstring_view(reinterpret_cast<const wchar_t *>(lParam)) == L"intl")
            setDecimalSeparator(userDecimalSeparator());
        break;
    case WM_DPICHANGED: {
        placeControls(HIWORD(wParam));
        const SIZE size = frameSize();
        const RECT *suggested = reinterpret_cast<const RECT *>(lParam);
        SetWindowPos(windowHandle, nullptr, suggested->left, suggested->top, size.cx, size.cy,
                     SWP_NOZORDER | SWP_NOACTIVATE);
        return 0;
    }
    case WM_TIMER:
        if (wParam != firstIdleTimer)
            break;
        KillTimer(windowHandle, firstIdleTimer);
        // A screen reader that runs already says so through this flag; one that starts later, or
        // sets no flag, asks for the window's accessible object first (WM_GETOBJECT).
        if (BOOL screenReader = FALSE;
            SystemParametersInfoW(SPI_GETSCREENREADER, 0, &screenReader, 0) && screenReader)
            annotateForScreenReaders();
        return 0;
    case WM_GETOBJECT:
        annotateForScreenReaders();
        break;
    case WM_CONTEXTMENU: {
        // The total is a static text, which leaves its clicks to the window; a menu asked for
        // from the keyboard (at -1, -1) is for the control with the focus, which the total never
        // is.
        const POINT point = {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
        RECT place = {};
        GetWindowRect(total, &place);
        if (!PtInRect(&place, point))
            break;
        offerCopy(point);
        return 0;
    }
    case WM_DESTROY:
        annotations.reset();
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcW(windowHandle, message, wParam, lParam);
}

void Win32Window::annotateForScreenReaders()
{
    if (annotations)
        return;
    const Control &entryControl = *std::ranges::find(controls, entry, &Control::handle);
    annotations.emplace(entry, translated(entryControl.design->accessibleName), total, entryNews);
}

void Win32Window::click(std::string_view key)
{
    const auto keyed = entryKeyedBy([&] { host().dispatch(key, Event::Click); });
    if (!keyed || !annotations)
        return;
    SetWindowTextW(entryNews, wideText(*keyed).c_str());
    NotifyWinEvent(EVENT_OBJECT_LIVEREGIONCHANGED, entryNews, OBJID_CLIENT, CHILDID_SELF);
}

void Win32Window::offerCopy(POINT point)
{
    const HMENU menu = CreatePopupMenu();
    AppendMenuW(menu, MF_STRING, copyCommand,
                wideText(translated(translatable("addcalc", "Copy"))).c_str());
    const UINT chosen = TrackPopupMenu(menu, TPM_RETURNCMD | TPM_RIGHTBUTTON, point.x, point.y, 0,
                                       windowHandle, nullptr);
    DestroyMenu(menu);
    if (chosen == copyCommand)
        copyTotal();
}

// The number alone, as the total shows it with the user's separator, ready to paste where a
// number is wanted.
void Win32Window::copyTotal()
{
    const std::string caption = text(TextControl::Total);
    const std::wstring number = wideText(captionNumber(caption));
    const size_t bytes = (number.size() + 1) * sizeof(wchar_t);
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes);
    if (!memory)
        return;
    std::memcpy(GlobalLock(memory), number.c_str(), bytes);
    GlobalUnlock(memory);
    if (OpenClipboard(windowHandle)) {
        EmptyClipboard();
        // Once the clipboard has it, it is the clipboard's to free.
        if (SetClipboardData(CF_UNICODETEXT, memory))
            memory = nullptr;
        CloseClipboard();
    }
    if (memory)
        GlobalFree(memory);
}

LRESULT CALLBACK Win32Window::entryProcedure(HWND entry, UINT message, WPARAM wParam, LPARAM lParam,
                                             UINT_PTR, DWORD_PTR self)
{
    auto *runtime = reinterpret_cast<Win32Window *>(self);
    switch (message) {
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
        runtime->decimalKeyDown = message == WM_KEYDOWN && wParam == VK_DECIMAL;
        break;
    case WM_CHAR:
        // The keyboard layout puts a point or a comma on the keypad's decimal key, whatever the
        // regional settings say; the numbers here are read with the settings' separator.
        if (std::exchange(runtime->decimalKeyDown, false)) {
            const std::wstring separator = wideText(runtime->decimalSeparator());
            SendMessageW(entry, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(separator.c_str()));
            return 0;
        }
        break;
    case WM_GETOBJECT:
        runtime->annotateForScreenReaders();
        break;
    case WM_NCDESTROY:
        RemoveWindowSubclass(entry, entryProcedure, 0);
        break;
    }
    return DefSubclassProc(entry, message, wParam, lParam);
}

void Win32Window::showReport(const char *words, const char *explanation)
{
    std::string text(translated(words));
    if (*explanation)
        text.append("\n\n").append(translated(explanation));
    MessageBoxW(windowHandle, wideText(text).c_str(), wideText(design().caption).c_str(),
                MB_OK | MB_ICONWARNING);
    host().reportClosed();
}

void Win32Window::end()
{
    unload();
}

} // namespace addcalc::runtime
