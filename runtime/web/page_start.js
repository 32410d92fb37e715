// SPDX-License-Identifier: MIT
// Offline after the first visit: the service worker keeps the page's files. Registered once the
// page has loaded, so that it takes nothing from the first paint.
if ('serviceWorker' in navigator)
    addEventListener('load', () => navigator.serviceWorker.register('service-worker.js'));
