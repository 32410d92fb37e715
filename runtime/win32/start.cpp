// SPDX-License-Identifier: MIT
// start() on Windows: DLLs from System32 alone, the window, and the message loop.
#include "form_host.h"
#include "project.h"
#include "window.h"

#include <commctrl.h>
#include <windows.h>

#include <cstdlib>

namespace addcalc::runtime {

int start(const Project &project, int, char **)
{
    // Whatever is loaded by name from here on comes from System32 alone, never from beside the
    // program, the current folder or PATH, where anyone could have put a DLL of that name.
    SetDefaultDllDirectories(LOAD_LIBRARY_SEARCH_SYSTEM32);

    // Loads the common controls that the manifest asks for, which draw the standard classes in the
    // system's visual style.
    const INITCOMMONCONTROLSEX classes = {sizeof classes, ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&classes);

    HostedWindow<Win32Window> form(project, project);
    form.host.load();
    if (form.host.failed())
        return EXIT_FAILURE;

    // Tab, Shift+Tab and Space on a key come from the dialog manager, as in any dialog box.
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        if (IsDialogMessageW(GetAncestor(message.hwnd, GA_ROOT), &message))
            continue;
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return form.host.failed() ? EXIT_FAILURE : EXIT_SUCCESS;
}

} // namespace addcalc::runtime
