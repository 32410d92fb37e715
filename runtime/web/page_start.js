// SPDX-License-Identifier: MIT
// The page's first script, run before the window's elements are read: the window is in the page's
// HTML and paints before the program has loaded, so a key clicked in that time waits here and runs,
// in the order clicked, once the program has shown the window (page_events.js). Emscripten's
// script finds this Module and keeps it.
var Module = {
    waitingKeys: [],
    pressKey(name) {
        this.waitingKeys.push(name);
    },
};

document.addEventListener('click', (event) => {
    const key = event.target.closest('#frmCalculator > button[name]');
    if (key)
        Module.pressKey(key.name);
});

// Offline after the first visit: the service worker keeps the page's files. Registered once the
// page has loaded, so that it takes nothing from the first paint.
if ('serviceWorker' in navigator)
    addEventListener('load', () => navigator.serviceWorker.register('service-worker.js'));
