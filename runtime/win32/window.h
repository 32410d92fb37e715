// SPDX-License-Identifier: MIT
#pragma once

#include "accessible_annotations.h"
#include "form_design.h"
#include "form_host.h"
#include "project.h"
#include "toolkit_window.h"

#include <windows.h>

#include <memory>
#include <optional>
#include <string_view>
#include <type_traits>
#include <vector>

namespace addcalc::runtime {

// The window on the Win32 API, from the standard window classes: BUTTON, EDIT and STATIC. Places,
// sizes and fonts follow the window's DPI: built at the DPI of the monitor it opens on, and built
// again from the design when it moves to a monitor of another DPI. Every button's Click goes to the
// host. A report is a message box; after an unknown error the window is unloaded, which ends the
// message loop, and start() returns status 1. Beyond the design: the total's context menu copies
// its number, the keypad's decimal key types the user's separator into the entry, and a screen
// reader hears the total change and each number a key writes, and knows the entry by its name.
class Win32Window final : public ToolkitWindow, public FormHost::Toolkit
{
public:
    explicit Win32Window(const Project &project);
    ~Win32Window() override;

    void show() override;
    void unload() override;

private:
    struct FontDeleter
    {
        void operator()(HFONT font) const { DeleteObject(font); }
    };
    using Font = std::unique_ptr<std::remove_pointer_t<HFONT>, FontDeleter>;

    struct Control
    {
        const ControlDesign *design;
        HWND handle;
    };

    static LRESULT CALLBACK windowProcedure(HWND window, UINT message, WPARAM wParam,
                                            LPARAM lParam);
    LRESULT handle(UINT message, WPARAM wParam, LPARAM lParam);
    static LRESULT CALLBACK entryProcedure(HWND entry, UINT message, WPARAM wParam, LPARAM lParam,
                                           UINT_PTR, DWORD_PTR self);

    void createControls();
    void placeControls(UINT dpi);
    SIZE frameSize() const;
    void rememberFocus();
    HFONT font(const FontDesign &design);
    HFONT fontOf(const ControlDesign &control);
    void annotateForScreenReaders();
    void click(std::string_view key);
    void offerCopy(POINT point);
    void copyTotal();

    std::string text(TextControl control) const override;
    void writeText(TextControl control, std::string_view text) override;
    int widthToShow(TextControl control, std::string_view text) const override;
    void placeTexts(const Place &entryPlace, const Place &totalPlace, int width) override;
    HWND handleOf(TextControl control) const;

    void showReport(const char *words, const char *explanation) override;
    void end() override;

    UINT dpi = USER_DEFAULT_SCREEN_DPI;
    // One font for each distinct design at the current DPI.
    std::vector<std::pair<const FontDesign *, Font>> fonts;
    HWND windowHandle = nullptr;
    std::vector<Control> controls;
    HWND entry = nullptr;
    HWND total = nullptr;
    // Beyond the design: a static text of no size that holds the number a key last wrote into
    // the entry, a live region for screen readers to say it while the focus stays on the key.
    HWND entryNews = nullptr;
    // The design's, unless a text widened a control past it.
    int clientWidth = 0;
    HWND firstInTabOrder = nullptr;
    HWND lastFocus = nullptr;
    // Whether the character the entry gets next comes from the keypad's decimal key.
    bool decimalKeyDown = false;
    // Made when an accessibility client first asks the window or the entry for its accessible
    // object (WM_GETOBJECT), or once the window is first idle if a screen reader says it runs: a
    // start with none loads no COM for them.
    std::optional<AccessibleAnnotations> annotations;
};

} // namespace addcalc::runtime
