// SPDX-License-Identifier: MIT
// Drives the calculator's window as a person would, from inside the same Wine: real mouse clicks
// and key strokes (SendInput), and what the window shows read back from the windows themselves
// (WM_GETTEXT). Reads one command a line on stdin and answers each with one line on stdout,
// "ok" and what was read, or "error" and why:
//   window [TITLE]        wait for the top-level window titled "Addition Calculator", or TITLE
//   entry | total         the text of the entry, of the visible label
//   ink entry|total DPI POINTS WEIGHT FAMILY
//                         where the control's text shows on the screen: the first and the last
//                         column of its client area with ink in them, its width, and how wide the
//                         same text is in ink when drawn whole in that font at that DPI (the
//                         driver's own DPI is the one it started with)
//   click CAPTION         click the button with that caption
//   type [TEXT]           click into the entry, select all, delete it and type TEXT
//   key tab|shift+tab|space
//   focus                 the control that holds the focus, as class:text
//   message               the message box the window owns, as title|text
//   dismiss               click the message box's button
//   program               the Windows path of the program that shows the window
//   close                 click the close button on the window's frame
//   gone                  wait until the window no longer exists
//   setting AREA          tell every window that the settings of AREA changed, as the control
//                         panel does
//   dpi N                 tell the window it is now on a monitor of N dots per inch, as Windows
//                         does when it is dragged there (WM_DPICHANGED)
//   client                the size of the window's client area, as "width height"
//   place CAPTION         where the button with that caption is in the client area, as
//                         "left top width height"
//   paste N CHARACTER [SECONDS]
//                         put N of CHARACTER on the clipboard and paste them over the entry's text
//                         with Ctrl+V; answers the milliseconds until the entry holds them, waiting
//                         up to SECONDS (default 600)
//   append TEXT           type TEXT where the entry's caret is; answers the milliseconds until
//                         the entry holds it
//   count CHARACTER       the entry's length and how many of its characters are CHARACTER, as
//                         "length count"
//   keys NAME...          strike each key as a keyboard sends it, its virtual key and scan code, to
//                         the entry, which must hold the focus: a digit of the main keyboard,
//                         "decimal" (the keypad's decimal key, with Num Lock on) or "period" (the
//                         main keyboard's point key); each must change the entry's text
//   menu total            right-click the total and wait for its context menu
//   pick                  click the open context menu's one item and wait until it has closed
//   clipboard [empty]     the clipboard's Unicode text (CF_UNICODETEXT), as the hex of its UTF-16LE
//                         bytes before the terminating null; or empty the clipboard
//   reader                ask the window for its accessible object (WM_GETOBJECT), as a screen
//                         reader does when it meets a window
//   watch                 from here on, note the live-region events that the window's process
//                         raises (EVENT_OBJECT_LIVEREGIONCHANGED)
//   events                the live-region events noted since the last ask, each as class:text of
//                         the window it names (with ",OBJECT,CHILD" unless it names the window's
//                         client itself), separated by "|"; or "none"
//   handle entry|total|news  the control's window handle, in hex; news is the static text after
//                         the total that holds the number a key last wrote, for screen readers
#include <windows.h>

#include <fcntl.h>
#include <io.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

// On a loaded machine Wine can take many seconds to start a program and show its window.
constexpr DWORD timeoutMs = 20000;
constexpr DWORD pollMs = 20;
const std::wstring calculatorTitle = L"Addition Calculator";

std::wstring wide(const std::string &text)
{
    std::wstring result(MultiByteToWideChar(CP_UTF8, 0, text.data(), int(text.size()), nullptr, 0),
                        L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text.data(), int(text.size()), result.data(),
                        int(result.size()));
    return result;
}

std::string utf8(const std::wstring &text)
{
    std::string result(WideCharToMultiByte(CP_UTF8, 0, text.data(), int(text.size()), nullptr, 0,
                                           nullptr, nullptr),
                       '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), int(text.size()), result.data(),
                        int(result.size()), nullptr, nullptr);
    return result;
}

// Read through WM_GETTEXT, which the window's own thread answers, rather than GetWindowText,
// which does not ask another process's controls for their text.
std::wstring textOf(HWND window)
{
    DWORD_PTR length = 0;
    if (!SendMessageTimeoutW(window, WM_GETTEXTLENGTH, 0, 0, SMTO_ABORTIFHUNG, timeoutMs, &length))
        return L"";
    std::wstring text(length + 1, L'\0');
    DWORD_PTR copied = 0;
    SendMessageTimeoutW(window, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()),
                        SMTO_ABORTIFHUNG, timeoutMs, &copied);
    text.resize(copied);
    return text;
}

std::wstring classOf(HWND window)
{
    wchar_t name[256] = {};
    GetClassNameW(window, name, 256);
    return name;
}

template <typename Found>
std::optional<Found> poll(auto &&find, DWORD giveUpMs = timeoutMs, DWORD everyMs = pollMs)
{
    const ULONGLONG deadline = GetTickCount64() + giveUpMs;
    do {
        if (std::optional<Found> found = find())
            return found;
        Sleep(everyMs);
    } while (GetTickCount64() < deadline);
    return std::nullopt;
}

double milliseconds()
{
    LARGE_INTEGER count;
    LARGE_INTEGER frequency;
    QueryPerformanceCounter(&count);
    QueryPerformanceFrequency(&frequency);
    return 1000.0 * static_cast<double>(count.QuadPart) / static_cast<double>(frequency.QuadPart);
}

struct Search
{
    HWND owner;
    std::vector<HWND> found;
    std::wstring title;
};

BOOL CALLBACK collectTitled(HWND window, LPARAM search)
{
    auto *titled = reinterpret_cast<Search *>(search);
    if (IsWindowVisible(window) && classOf(window) != L"#32770" && textOf(window) == titled->title)
        titled->found.push_back(window);
    return TRUE;
}

BOOL CALLBACK collectOwnedBox(HWND window, LPARAM search)
{
    auto *boxes = reinterpret_cast<Search *>(search);
    if (IsWindowVisible(window) && classOf(window) == L"#32770"
        && GetWindow(window, GW_OWNER) == boxes->owner)
        boxes->found.push_back(window);
    return TRUE;
}

BOOL CALLBACK collectMenu(HWND window, LPARAM search)
{
    auto *menus = reinterpret_cast<Search *>(search);
    if (IsWindowVisible(window) && classOf(window) == L"#32768"
        && GetWindowThreadProcessId(window, nullptr)
            == GetWindowThreadProcessId(menus->owner, nullptr))
        menus->found.push_back(window);
    return TRUE;
}

// The popup menu open in the thread of `window`.
std::optional<HWND> openMenu(HWND window)
{
    Search search{window, {}, {}};
    EnumWindows(collectMenu, reinterpret_cast<LPARAM>(&search));
    if (search.found.empty())
        return std::nullopt;
    return search.found.front();
}

BOOL CALLBACK collectChild(HWND window, LPARAM search)
{
    if (IsWindowVisible(window))
        reinterpret_cast<Search *>(search)->found.push_back(window);
    return TRUE;
}

std::vector<HWND> visibleChildren(HWND parent)
{
    Search search{parent, {}, {}};
    EnumChildWindows(parent, collectChild, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

std::optional<HWND> childOfClass(HWND parent, const std::wstring &className,
                                 const std::optional<std::wstring> &text = std::nullopt)
{
    for (HWND child : visibleChildren(parent))
        if (_wcsicmp(classOf(child).c_str(), className.c_str()) == 0
            && (!text || textOf(child) == *text))
            return child;
    return std::nullopt;
}

// The static text that stands after the total, last among the window's children: the entry's
// news for screen readers.
std::optional<HWND> lastStaticAfterTotal(HWND parent)
{
    std::vector<HWND> statics;
    for (HWND child : visibleChildren(parent))
        if (_wcsicmp(classOf(child).c_str(), L"Static") == 0)
            statics.push_back(child);
    if (statics.size() < 2)
        return std::nullopt;
    return statics.back();
}

std::optional<HWND> ownedMessageBox(HWND owner)
{
    Search search{owner, {}, {}};
    EnumWindows(collectOwnedBox, reinterpret_cast<LPARAM>(&search));
    if (search.found.empty())
        return std::nullopt;
    return search.found.front();
}

void sendMouseButton(DWORD flags)
{
    INPUT input = {};
    input.type = INPUT_MOUSE;
    input.mi.dwFlags = flags;
    SendInput(1, &input, sizeof input);
}

void sendKey(WORD virtualKey, bool up)
{
    INPUT input = {};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = virtualKey;
    input.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
    SendInput(1, &input, sizeof input);
}

// As the keyboard sends it: a virtual key with its scan code, down and up.
void strikeKey(WORD virtualKey)
{
    INPUT inputs[2] = {};
    for (INPUT &input : inputs) {
        input.type = INPUT_KEYBOARD;
        input.ki.wVk = virtualKey;
        input.ki.wScan = static_cast<WORD>(MapVirtualKeyW(virtualKey, MAPVK_VK_TO_VSC));
    }
    inputs[1].ki.dwFlags = KEYEVENTF_KEYUP;
    SendInput(2, inputs, sizeof inputs[0]);
}

void sendCharacter(wchar_t character)
{
    INPUT inputs[2] = {};
    for (INPUT &input : inputs) {
        input.type = INPUT_KEYBOARD;
        input.ki.wScan = character;
        input.ki.dwFlags = KEYEVENTF_UNICODE;
    }
    inputs[1].ki.dwFlags |= KEYEVENTF_KEYUP;
    SendInput(2, inputs, sizeof inputs[0]);
}

// The clipboard takes data only from a window that owns it; the driver's owns it from here on.
HWND clipboardOwner()
{
    static const HWND owner = CreateWindowExW(0, L"STATIC", nullptr, 0, 0, 0, 0, 0, HWND_MESSAGE,
                                              nullptr, nullptr, nullptr);
    return owner;
}

bool putOnClipboard(const std::wstring &text)
{
    const HWND owner = clipboardOwner();
    const size_t bytes = (text.size() + 1) * sizeof(wchar_t);
    const HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes);
    if (!memory)
        return false;
    std::memcpy(GlobalLock(memory), text.c_str(), bytes);
    GlobalUnlock(memory);
    if (!OpenClipboard(owner)) {
        GlobalFree(memory);
        return false;
    }
    EmptyClipboard();
    const bool put = SetClipboardData(CF_UNICODETEXT, memory) != nullptr;
    CloseClipboard();
    if (!put)
        GlobalFree(memory);
    return put;
}

// Emptied by a window that goes at once, so that the clipboard has no owner: a program that
// empties it next would otherwise wait for the driver, which handles no messages meanwhile, to
// answer WM_DESTROYCLIPBOARD.
std::string emptyClipboard()
{
    const HWND owner = CreateWindowExW(0, L"STATIC", nullptr, 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                                       nullptr, nullptr);
    const bool opened = OpenClipboard(owner);
    if (opened) {
        EmptyClipboard();
        CloseClipboard();
    }
    DestroyWindow(owner);
    return opened ? "ok" : "error the clipboard cannot be opened";
}

// Byte for byte, as a program that pastes it reads it: what comes before the null that ends it.
// Whoever copies may still hold the clipboard open, so the text is waited for.
std::string readClipboard()
{
    if (!poll<bool>([]() -> std::optional<bool> {
            if (!IsClipboardFormatAvailable(CF_UNICODETEXT) || !OpenClipboard(clipboardOwner()))
                return std::nullopt;
            return true;
        }))
        return "error the clipboard holds no Unicode text";
    std::string answer = "error the clipboard holds no Unicode text";
    if (const HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
        const auto *bytes = static_cast<const unsigned char *>(GlobalLock(data));
        const size_t size = GlobalSize(data);
        std::string hex;
        answer = "error the clipboard's text has no terminating null";
        for (size_t i = 0; bytes && i + 1 < size; i += 2) {
            if (bytes[i] == 0 && bytes[i + 1] == 0) {
                answer = "ok " + hex;
                break;
            }
            char digits[5];
            std::snprintf(digits, sizeof digits, "%02x%02x", bytes[i], bytes[i + 1]);
            hex += digits;
        }
        GlobalUnlock(data);
    }
    CloseClipboard();
    return answer;
}

// Another process's events come to the hook through the driver's message queue.
void handleQueuedEvents()
{
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE))
        DispatchMessageW(&message);
}

struct LiveRegionEvent
{
    HWND window;
    LONG object;
    LONG child;
};

std::vector<LiveRegionEvent> liveRegionEvents;

void CALLBACK noteLiveRegionEvent(HWINEVENTHOOK, DWORD, HWND window, LONG object, LONG child, DWORD,
                                  DWORD)
{
    liveRegionEvents.push_back({window, object, child});
}

LRESULT entryLength(HWND entry)
{
    DWORD_PTR length = 0;
    if (!SendMessageTimeoutW(entry, WM_GETTEXTLENGTH, 0, 0, SMTO_ABORTIFHUNG, timeoutMs, &length))
        return -1;
    return static_cast<LRESULT>(length);
}

bool buttonPushed(HWND button)
{
    DWORD_PTR state = 0;
    SendMessageTimeoutW(button, BM_GETSTATE, 0, 0, SMTO_ABORTIFHUNG, timeoutMs, &state);
    return state & BST_PUSHED;
}

// The button's own thread answers BM_GETSTATE only between messages, and answers it before the
// input still queued for it; so once it reports the button released, the release, and the click
// it raises, have been handled (or the click has entered a modal loop of its own).
bool clickButton(HWND button)
{
    RECT place;
    GetWindowRect(button, &place);
    SetCursorPos((place.left + place.right) / 2, (place.top + place.bottom) / 2);
    sendMouseButton(MOUSEEVENTF_LEFTDOWN);
    const bool pushed = poll<bool>([&]() -> std::optional<bool> {
                            return buttonPushed(button) ? std::optional(true) : std::nullopt;
                        }).has_value();
    sendMouseButton(MOUSEEVENTF_LEFTUP);
    return pushed && poll<bool>([&]() -> std::optional<bool> {
                         return buttonPushed(button) ? std::nullopt : std::optional(true);
                     }).has_value();
}

void clickAt(POINT point)
{
    SetCursorPos(point.x, point.y);
    sendMouseButton(MOUSEEVENTF_LEFTDOWN);
    sendMouseButton(MOUSEEVENTF_LEFTUP);
}

// The window that holds the keyboard focus in the calculator's thread.
HWND focusOf(HWND window)
{
    GUITHREADINFO info = {};
    info.cbSize = sizeof info;
    GetGUIThreadInfo(GetWindowThreadProcessId(window, nullptr), &info);
    return info.hwndFocus;
}

// For a click that did not arrive: where the pointer is, what is under it, which window is in
// front and which control has the focus.
std::string pointerReport(HWND window)
{
    POINT cursor = {};
    GetCursorPos(&cursor);
    const HWND under = WindowFromPoint(cursor);
    const HWND focus = focusOf(window);
    return "the pointer at " + std::to_string(cursor.x) + "," + std::to_string(cursor.y) + " over "
        + utf8(classOf(under)) + ":" + utf8(textOf(under)) + ", in front \""
        + utf8(textOf(GetForegroundWindow())) + "\", the focus on "
        + (focus ? utf8(classOf(focus)) + ":" + utf8(textOf(focus)) : "nothing");
}

// Sent, not posted, so that every window has read the change by the time the answer comes.
std::string announceSettingChange(const std::wstring &area)
{
    DWORD_PTR result = 0;
    if (!SendMessageTimeoutW(HWND_BROADCAST, WM_SETTINGCHANGE, 0,
                             reinterpret_cast<LPARAM>(area.c_str()), SMTO_ABORTIFHUNG, timeoutMs,
                             &result))
        return "error the change went unanswered";
    return "ok";
}

// The first and last column in which some pixel of a 32-bit top-down image is darker than mid-grey,
// as text is on the light backgrounds of an edit and of a dialog's face; {-1, -1} for none.
std::pair<int, int> inkColumns(const std::vector<DWORD> &pixels, int width, int height)
{
    std::pair<int, int> ink{-1, -1};
    for (int x = 0; x < width; ++x)
        for (int y = 0; y < height; ++y) {
            const DWORD pixel = pixels[static_cast<size_t>(y) * width + x];
            if (GetRValue(pixel) + GetGValue(pixel) + GetBValue(pixel) < 3 * 128) {
                ink = {ink.first < 0 ? x : ink.first, x};
                break;
            }
        }
    return ink;
}

// Copies a width × height stretch of `source` from (x, y) into a 32-bit image.
std::vector<DWORD> copyPixels(HDC source, int x, int y, int width, int height)
{
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void *bits = nullptr;
    const HBITMAP bitmap = CreateDIBSection(source, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    const HDC copy = CreateCompatibleDC(source);
    const HGDIOBJ previous = SelectObject(copy, bitmap);
    BitBlt(copy, 0, 0, width, height, source, x, y, SRCCOPY);
    GdiFlush();
    std::vector<DWORD> pixels(static_cast<const DWORD *>(bits),
                              static_cast<const DWORD *>(bits)
                                  + static_cast<size_t>(width) * height);
    SelectObject(copy, previous);
    DeleteDC(copy);
    DeleteObject(bitmap);
    return pixels;
}

// How wide `text` is in ink, drawn whole in black on white in the font of that design at `dpi`.
int inkWidth(const std::wstring &text, double points, int weight, const std::wstring &family,
             UINT dpi)
{
    LOGFONTW design = {};
    design.lfHeight = -static_cast<LONG>(std::lround(points * dpi / 72));
    design.lfWeight = weight;
    design.lfCharSet = ANSI_CHARSET;
    design.lfPitchAndFamily = VARIABLE_PITCH | FF_SWISS;
    family.copy(design.lfFaceName, LF_FACESIZE - 1);
    const HFONT font = CreateFontIndirectW(&design);
    const HDC screen = GetDC(nullptr);
    const HDC canvas = CreateCompatibleDC(screen);
    const HGDIOBJ previousFont = SelectObject(canvas, font);
    SIZE extent = {};
    GetTextExtentPoint32W(canvas, text.c_str(), static_cast<int>(text.size()), &extent);
    const int margin = extent.cy;
    const int width = extent.cx + 2 * margin;
    const HBITMAP bitmap = CreateCompatibleBitmap(screen, width, extent.cy);
    const HGDIOBJ previousBitmap = SelectObject(canvas, bitmap);
    const RECT all = {0, 0, width, extent.cy};
    FillRect(canvas, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    SetTextColor(canvas, RGB(0, 0, 0));
    SetBkMode(canvas, TRANSPARENT);
    TextOutW(canvas, margin, 0, text.c_str(), static_cast<int>(text.size()));
    const auto [first, last]
        = inkColumns(copyPixels(canvas, 0, 0, width, extent.cy), width, extent.cy);
    SelectObject(canvas, previousBitmap);
    SelectObject(canvas, previousFont);
    DeleteObject(bitmap);
    DeleteDC(canvas);
    ReleaseDC(nullptr, screen);
    DeleteObject(font);
    return first < 0 ? 0 : last - first + 1;
}

class Driver
{
public:
    std::string run(const std::string &command, const std::string &argument);

private:
    std::string findWindow(const std::wstring &title);
    std::string readyForInput();
    std::optional<HWND> selectEntry();
    std::string typeText(const std::wstring &text);
    std::string paste(const std::string &argument);
    std::string append(const std::wstring &text);
    std::string count(const std::wstring &character);
    std::string pressKey(const std::string &name);
    std::string readMessageBox();
    std::string dismissMessageBox();
    std::string programPath();
    std::string closeFromFrame();
    std::string moveToDpi(const std::string &dpi);
    std::string inkOf(const std::string &argument);
    std::string strikeKeys(const std::string &names);
    std::string openTotalMenu();
    std::string pickMenuItem();
    std::string watchLiveRegions();
    std::string noted();

    HWND calculator = nullptr;
    HWINEVENTHOOK liveRegionHook = nullptr;
};

std::string Driver::findWindow(const std::wstring &title)
{
    const auto found = poll<HWND>([&]() -> std::optional<HWND> {
        Search search{nullptr, {}, title};
        EnumWindows(collectTitled, reinterpret_cast<LPARAM>(&search));
        if (search.found.size() != 1)
            return std::nullopt;
        return search.found.front();
    });
    if (!found)
        return "error no single window titled \"" + utf8(title) + "\"";
    calculator = *found;
    return readyForInput();
}

// A window is visible before its program has finished showing it, and a click that comes in the
// meantime can be lost: Wine drops a button-down when it cannot activate the button's window. So a
// window counts as found once its program waits for input and the window is in front.
std::string Driver::readyForInput()
{
    DWORD process = 0;
    GetWindowThreadProcessId(calculator, &process);
    if (const HANDLE handle
        = OpenProcess(SYNCHRONIZE | PROCESS_QUERY_INFORMATION, FALSE, process)) {
        WaitForInputIdle(handle, timeoutMs);
        CloseHandle(handle);
    }
    return poll<bool>([&]() -> std::optional<bool> {
        return GetForegroundWindow() == calculator ? std::optional(true) : std::nullopt;
    })
        ? "ok"
        : "error the window did not come to the front";
}

// Clicks into the entry and selects all its text with the keys, as a user does.
std::optional<HWND> Driver::selectEntry()
{
    const auto entry = childOfClass(calculator, L"Edit");
    if (!entry)
        return std::nullopt;
    // A window that has only just appeared can miss a click (seen with the 32-bit program under
    // emulation, on a busy machine), so the click comes again, where the entry is then, until the
    // entry has the focus; a second click into an edit only moves its caret.
    const bool focused
        = poll<bool>([&]() -> std::optional<bool> {
              if (focusOf(calculator) == *entry)
                  return true;
              RECT place;
              GetWindowRect(*entry, &place);
              clickAt({(place.left + place.right) / 2, (place.top + place.bottom) / 2});
              return poll<bool>(
                  [&]() -> std::optional<bool> {
                      return focusOf(calculator) == *entry ? std::optional(true) : std::nullopt;
                  },
                  1000);
          }).has_value();
    if (!focused)
        return std::nullopt;
    sendKey(VK_END, false);
    sendKey(VK_END, true);
    sendKey(VK_SHIFT, false);
    sendKey(VK_HOME, false);
    sendKey(VK_HOME, true);
    sendKey(VK_SHIFT, true);
    return entry;
}

std::string Driver::typeText(const std::wstring &text)
{
    const auto entry = selectEntry();
    if (!entry)
        return "error no entry that takes the focus: " + pointerReport(calculator);
    // Typing nothing over a selection leaves it; a user who means to empty the entry deletes it.
    sendKey(VK_DELETE, false);
    sendKey(VK_DELETE, true);
    for (const wchar_t character : text)
        sendCharacter(character);
    if (!poll<bool>([&]() -> std::optional<bool> {
            return textOf(*entry) == text ? std::optional(true) : std::nullopt;
        }))
        return "error the entry shows " + utf8(textOf(*entry));
    return "ok";
}

// Long texts take Wine's edit minutes to paste, so the wait is long, and the time is read to the
// millisecond.
std::string Driver::paste(const std::string &argument)
{
    std::istringstream words(argument);
    size_t length = 0;
    std::string character;
    DWORD seconds = 0;
    words >> length >> character;
    if (!(words >> seconds))
        seconds = 600;
    if (length == 0 || wide(character).size() != 1)
        return "error paste wants a length and one character";
    if (!putOnClipboard(std::wstring(length, wide(character).front())))
        return "error the clipboard took nothing";
    const auto entry = selectEntry();
    if (!entry)
        return "error no entry that takes the focus: " + pointerReport(calculator);
    const double start = milliseconds();
    sendKey(VK_CONTROL, false);
    sendKey('V', false);
    sendKey('V', true);
    sendKey(VK_CONTROL, true);
    if (!poll<bool>(
            [&]() -> std::optional<bool> {
                return entryLength(*entry) == static_cast<LRESULT>(length) ? std::optional(true)
                                                                           : std::nullopt;
            },
            seconds * 1000, 1))
        return "error the entry holds " + std::to_string(entryLength(*entry)) + " characters";
    return "ok " + std::to_string(std::lround(milliseconds() - start));
}

std::string Driver::append(const std::wstring &text)
{
    const auto entry = childOfClass(calculator, L"Edit");
    if (!entry || focusOf(calculator) != *entry)
        return "error the entry does not hold the focus";
    const LRESULT before = entryLength(*entry);
    const double start = milliseconds();
    for (const wchar_t character : text)
        sendCharacter(character);
    const LRESULT after = before + static_cast<LRESULT>(text.size());
    if (!poll<bool>(
            [&]() -> std::optional<bool> {
                return entryLength(*entry) == after ? std::optional(true) : std::nullopt;
            },
            timeoutMs, 1))
        return "error the entry holds " + std::to_string(entryLength(*entry)) + " characters";
    return "ok " + std::to_string(std::lround(milliseconds() - start));
}

std::string Driver::count(const std::wstring &character)
{
    const auto entry = childOfClass(calculator, L"Edit");
    if (!entry || character.size() != 1)
        return "error count wants one character";
    const std::wstring text = textOf(*entry);
    return "ok " + std::to_string(text.size()) + " "
        + std::to_string(std::ranges::count(text, character.front()));
}

std::string Driver::pressKey(const std::string &name)
{
    const HWND before = focusOf(calculator);
    if (name == "space") {
        if (!IsWindow(before) || classOf(before) != L"Button")
            return "error no key holds the focus";
        // Space pushes a button down and lets it go, as the mouse does.
        sendKey(VK_SPACE, false);
        poll<bool>([&]() -> std::optional<bool> {
            return buttonPushed(before) ? std::optional(true) : std::nullopt;
        });
        sendKey(VK_SPACE, true);
        poll<bool>([&]() -> std::optional<bool> {
            return buttonPushed(before) ? std::nullopt : std::optional(true);
        });
        return "ok";
    }
    const bool shift = name == "shift+tab";
    if (!shift && name != "tab")
        return "error no such key: " + name;
    if (shift)
        sendKey(VK_SHIFT, false);
    sendKey(VK_TAB, false);
    sendKey(VK_TAB, true);
    if (shift)
        sendKey(VK_SHIFT, true);
    if (!poll<bool>([&]() -> std::optional<bool> {
            return focusOf(calculator) != before ? std::optional(true) : std::nullopt;
        }))
        return "error the focus stayed where it was";
    return "ok";
}

std::string Driver::readMessageBox()
{
    const auto box = poll<HWND>([&] { return ownedMessageBox(calculator); });
    if (!box)
        return "error no message box";
    // The message is the box's one static text; the other static holds its icon.
    std::wstring message;
    for (HWND child : visibleChildren(*box))
        if (classOf(child) == L"Static" && !(GetWindowLongW(child, GWL_STYLE) & SS_ICON))
            message += textOf(child);
    // One answer is one line, so the message's line breaks go as the two characters \n.
    std::string lines;
    for (const char c : utf8(message)) {
        if (c == '\n')
            lines += "\\n";
        else if (c != '\r')
            lines += c;
    }
    return "ok " + utf8(textOf(*box)) + "|" + lines;
}

std::string Driver::dismissMessageBox()
{
    const auto box = ownedMessageBox(calculator);
    if (!box)
        return "error no message box";
    const auto button = childOfClass(*box, L"Button");
    if (!button)
        return "error the message box has no button";
    clickButton(*button);
    if (!poll<bool>([&]() -> std::optional<bool> {
            return IsWindow(*box) ? std::nullopt : std::optional(true);
        }))
        return "error the message box stayed";
    return "ok";
}

std::string Driver::programPath()
{
    DWORD processId = 0;
    GetWindowThreadProcessId(calculator, &processId);
    const HANDLE process = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, processId);
    if (!process)
        return "error the window's process cannot be opened";
    wchar_t path[4096] = {};
    DWORD size = 4096;
    const BOOL named = QueryFullProcessImageNameW(process, 0, path, &size);
    CloseHandle(process);
    return named ? "ok " + utf8(path) : "error the window's process has no name";
}

// The frame's close button is where the window itself says it is: the stretch of its title bar
// that it hit-tests as HTCLOSE. The click goes to the middle of it, where a person aims.
std::string Driver::closeFromFrame()
{
    TITLEBARINFO bar = {};
    bar.cbSize = sizeof bar;
    if (!GetTitleBarInfo(calculator, &bar) || IsRectEmpty(&bar.rcTitleBar))
        return "error the window has no title bar";
    const int y = (bar.rcTitleBar.top + bar.rcTitleBar.bottom) / 2;
    const auto onCloseButton = [&](int x) {
        DWORD_PTR hit = HTNOWHERE;
        SendMessageTimeoutW(calculator, WM_NCHITTEST, 0, MAKELPARAM(x, y), SMTO_ABORTIFHUNG,
                            timeoutMs, &hit);
        return hit == HTCLOSE;
    };
    int right = bar.rcTitleBar.right - 1;
    while (right >= bar.rcTitleBar.left && !onCloseButton(right))
        --right;
    if (right < bar.rcTitleBar.left)
        return "error the frame has no close button";
    int left = right;
    while (left > bar.rcTitleBar.left && onCloseButton(left - 1))
        --left;
    clickAt({(left + right) / 2, y});
    return "ok";
}

// Windows suggests a frame for the new DPI with the message; here, the frame where it is, since
// the program sizes itself from its design.
std::string Driver::moveToDpi(const std::string &dpi)
{
    const int dotsPerInch = std::atoi(dpi.c_str());
    if (dotsPerInch <= 0)
        return "error no such DPI: " + dpi;
    RECT suggested = {};
    GetWindowRect(calculator, &suggested);
    DWORD_PTR result = 0;
    if (!SendMessageTimeoutW(calculator, WM_DPICHANGED, MAKEWPARAM(dotsPerInch, dotsPerInch),
                             reinterpret_cast<LPARAM>(&suggested), SMTO_ABORTIFHUNG, timeoutMs,
                             &result))
        return "error the window did not answer";
    return "ok";
}

std::string Driver::inkOf(const std::string &argument)
{
    std::istringstream words(argument);
    std::string which;
    UINT dpi = 0;
    double points = 0;
    int weight = 0;
    std::string family;
    words >> which >> dpi >> points >> weight >> std::ws;
    std::getline(words, family);
    const auto control = childOfClass(calculator, which == "entry" ? L"Edit" : L"Static");
    if (!control)
        return "error no " + which;
    // What the screen shows of the control's client area, clipped by whatever covers it.
    RECT client;
    GetClientRect(*control, &client);
    POINT origin = {0, 0};
    ClientToScreen(*control, &origin);
    const HDC screen = GetDC(nullptr);
    const std::vector<DWORD> shown
        = copyPixels(screen, origin.x, origin.y, client.right, client.bottom);
    ReleaseDC(nullptr, screen);
    const auto [first, last] = inkColumns(shown, client.right, client.bottom);
    const int whole = inkWidth(textOf(*control), points, weight, wide(family), dpi);
    return "ok " + std::to_string(first) + " " + std::to_string(last) + " "
        + std::to_string(client.right) + " " + std::to_string(whole);
}

std::string Driver::strikeKeys(const std::string &names)
{
    const auto entry = childOfClass(calculator, L"Edit");
    if (!entry || focusOf(calculator) != *entry)
        return "error the entry does not hold the focus";
    std::istringstream words(names);
    for (std::string name; words >> name;) {
        WORD key = 0;
        if (name.size() == 1 && name[0] >= '0' && name[0] <= '9')
            key = static_cast<WORD>(name[0]);
        else if (name == "decimal")
            key = VK_DECIMAL;
        else if (name == "period")
            key = VK_OEM_PERIOD;
        else
            return "error no such key: " + name;
        const std::wstring before = textOf(*entry);
        strikeKey(key);
        if (!poll<bool>([&]() -> std::optional<bool> {
                return textOf(*entry) != before ? std::optional(true) : std::nullopt;
            }))
            return "error " + name + " left the entry as it was: " + utf8(before);
    }
    return "ok";
}

std::string Driver::openTotalMenu()
{
    const auto total = childOfClass(calculator, L"Static");
    if (!total)
        return "error no total";
    RECT place;
    GetWindowRect(*total, &place);
    SetCursorPos((place.left + place.right) / 2, (place.top + place.bottom) / 2);
    sendMouseButton(MOUSEEVENTF_RIGHTDOWN);
    sendMouseButton(MOUSEEVENTF_RIGHTUP);
    return poll<HWND>([&] { return openMenu(calculator); }) ? "ok" : "error no menu opened";
}

// The menu's one item fills it, so its middle is the item's.
std::string Driver::pickMenuItem()
{
    const auto menu = openMenu(calculator);
    if (!menu)
        return "error no menu is open";
    RECT client;
    GetClientRect(*menu, &client);
    POINT middle = {client.right / 2, client.bottom / 2};
    ClientToScreen(*menu, &middle);
    clickAt(middle);
    if (!poll<bool>([&]() -> std::optional<bool> {
            return openMenu(calculator) ? std::nullopt : std::optional(true);
        }))
        return "error the menu stayed open";
    return "ok";
}

std::string Driver::watchLiveRegions()
{
    DWORD process = 0;
    GetWindowThreadProcessId(calculator, &process);
    if (liveRegionHook)
        UnhookWinEvent(liveRegionHook);
    liveRegionHook
        = SetWinEventHook(EVENT_OBJECT_LIVEREGIONCHANGED, EVENT_OBJECT_LIVEREGIONCHANGED, nullptr,
                          noteLiveRegionEvent, process, 0, WINEVENT_OUTOFCONTEXT);
    if (!liveRegionHook)
        return "error no hook";
    handleQueuedEvents();
    liveRegionEvents.clear();
    return "ok";
}

std::string Driver::noted()
{
    handleQueuedEvents();
    std::string answer;
    for (const LiveRegionEvent &event : liveRegionEvents) {
        if (!answer.empty())
            answer += '|';
        answer.append(utf8(classOf(event.window))).append(":").append(utf8(textOf(event.window)));
        if (event.object != OBJID_CLIENT || event.child != CHILDID_SELF)
            answer.append(",")
                .append(std::to_string(event.object))
                .append(",")
                .append(std::to_string(event.child));
    }
    liveRegionEvents.clear();
    return "ok " + (answer.empty() ? "none" : answer);
}

std::string Driver::run(const std::string &command, const std::string &argument)
{
    if (command == "window")
        return findWindow(argument.empty() ? calculatorTitle : wide(argument));
    if (!calculator)
        return "error no window found yet";
    if (command == "gone")
        return poll<bool>([&]() -> std::optional<bool> {
            return IsWindow(calculator) ? std::nullopt : std::optional(true);
        })
            ? "ok"
            : "error the window is still there";
    if (!IsWindow(calculator))
        return "error the window is gone";
    if (command == "entry" || command == "total") {
        const auto control = childOfClass(calculator, command == "entry" ? L"Edit" : L"Static");
        return control ? "ok " + utf8(textOf(*control)) : "error no " + command;
    }
    if (command == "click") {
        const auto button = childOfClass(calculator, L"Button", wide(argument));
        if (!button)
            return "error no key \"" + argument + "\"";
        if (clickButton(*button))
            return "ok";
        RECT place = {};
        GetWindowRect(*button, &place);
        return "error the key did not take the click: the key at " + std::to_string(place.left)
            + "," + std::to_string(place.top) + ", " + pointerReport(calculator);
    }
    if (command == "type")
        return typeText(wide(argument));
    if (command == "key")
        return pressKey(argument);
    if (command == "focus") {
        const HWND focus = focusOf(calculator);
        return focus ? "ok " + utf8(classOf(focus)) + ":" + utf8(textOf(focus)) : "ok none";
    }
    if (command == "message")
        return readMessageBox();
    if (command == "dismiss")
        return dismissMessageBox();
    if (command == "program")
        return programPath();
    if (command == "close")
        return closeFromFrame();
    if (command == "setting")
        return announceSettingChange(wide(argument));
    if (command == "dpi")
        return moveToDpi(argument);
    if (command == "client") {
        RECT client = {};
        GetClientRect(calculator, &client);
        return "ok " + std::to_string(client.right) + " " + std::to_string(client.bottom);
    }
    if (command == "place") {
        const auto button = childOfClass(calculator, L"Button", wide(argument));
        if (!button)
            return "error no key \"" + argument + "\"";
        RECT place = {};
        GetWindowRect(*button, &place);
        MapWindowPoints(nullptr, calculator, reinterpret_cast<POINT *>(&place), 2);
        return "ok " + std::to_string(place.left) + " " + std::to_string(place.top) + " "
            + std::to_string(place.right - place.left) + " "
            + std::to_string(place.bottom - place.top);
    }
    if (command == "ink")
        return inkOf(argument);
    if (command == "paste")
        return paste(argument);
    if (command == "append")
        return append(wide(argument));
    if (command == "count")
        return count(wide(argument));
    if (command == "keys")
        return strikeKeys(argument);
    if (command == "menu" && argument == "total")
        return openTotalMenu();
    if (command == "pick")
        return pickMenuItem();
    if (command == "clipboard")
        return argument == "empty" ? emptyClipboard() : readClipboard();
    if (command == "reader") {
        // As a screen reader meets a window: it asks for its accessible object.
        DWORD_PTR answer = 0;
        if (!SendMessageTimeoutW(calculator, WM_GETOBJECT, 0, OBJID_CLIENT, SMTO_BLOCK, 10000,
                                 &answer))
            return "error the window did not answer WM_GETOBJECT";
        return "ok";
    }
    if (command == "watch")
        return watchLiveRegions();
    if (command == "events")
        return noted();
    if (command == "handle") {
        const auto control = argument == "news"
            ? lastStaticAfterTotal(calculator)
            : childOfClass(calculator, argument == "entry" ? L"Edit" : L"Static");
        if (!control)
            return "error no " + argument;
        std::ostringstream hex;
        hex << std::hex << reinterpret_cast<UINT_PTR>(*control);
        return "ok " + hex.str();
    }
    return "error unknown command " + command;
}

} // namespace

int main()
{
    // Clicks land where the cursor is put, in the screen's pixels, whatever the scale.
    SetProcessDpiAwarenessContext(DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2);
    // Answers are UTF-8 lines ending in "\n" alone, as the test on the other side reads them.
    _setmode(_fileno(stdout), _O_BINARY);
    Driver driver;
    std::string line;
    while (std::getline(std::cin, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        const std::size_t space = line.find(' ');
        const std::string command = line.substr(0, space);
        const std::string argument = space == std::string::npos ? "" : line.substr(space + 1);
        std::cout << driver.run(command, argument) << std::endl;
    }
    return 0;
}
