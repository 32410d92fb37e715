// SPDX-License-Identifier: MIT
// The page's part of the web layer: the listeners that hand the window's events to the C++ side
// (Module.click, Module.reportClosed), as an emscripten JavaScript library. The keys' clicks are
// heard from the start by page_start.js.
mergeInto(LibraryManager.library, {
    addcalcListenToWindow: function (windowId) {
        const window_ = document.getElementById(UTF8ToString(windowId));
        // The keypad's decimal key types the user's separator into the entry, whatever the
        // keyboard's layout puts on it: with German settings on a US keyboard, "," for its ".".
        window_.addEventListener('keydown', (event) => {
            if (event.code !== 'NumpadDecimal' || !['.', ','].includes(event.key)
                || event.ctrlKey || event.altKey || event.metaKey
                || !(event.target instanceof HTMLInputElement))
                return;
            event.preventDefault();
            // As typed: over the selection, into the undo history, with its input event.
            document.execCommand('insertText', false, Module['decimalSeparator']());
        });
    },

    // Tab walks round the window's controls, from the last back to the first, as in a desktop
    // window, rather than out into the browser; between the two, the page's order leads it.
    addcalcTabRound: function (firstId, lastId) {
        const first = document.getElementById(UTF8ToString(firstId));
        const last = document.getElementById(UTF8ToString(lastId));
        const tabRound = (from, shiftKey, to) => from.addEventListener('keydown', (event) => {
            if (event.key === 'Tab' && event.shiftKey === shiftKey) {
                event.preventDefault();
                to.focus();
            }
        });
        tabRound(last, false, first);
        tabRound(first, true, last);
    },

    // From now on a key runs when it is clicked; those clicked while the program was loading
    // (page_start.js) run first, in their order, after a discarded tab's total is back.
    addcalcTakeKeys: function () {
        Module['pressKey'] = (name) => Module['click'](name);
        Module['resume']();
        for (const name of Module['waitingKeys'].splice(0))
            Module['click'](name);
    },

    addcalcListenToReport: function (dialogId) {
        const dialog = document.getElementById(UTF8ToString(dialogId));
        dialog.addEventListener('close', () => {
            dialog.remove();
            Module['reportClosed']();
        });
    },

    // Installed as an app, the calculator's window closes when it ends; in a tab, the page says
    // it has ended and offers to start it again.
    addcalcListenToEnd: function (noteId) {
        if (matchMedia('(display-mode: standalone)').matches)
            window.close();
        document.getElementById(UTF8ToString(noteId))
            .querySelector('button')
            .addEventListener('click', () => location.reload());
    },
});
