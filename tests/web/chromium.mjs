// SPDX-License-Identifier: MIT
// Debian's chromium and the page's server, as every page test file has them: started before the
// file's tests and stopped after them. The two are live bindings, set once started.
import { after, before } from 'node:test';
import { chromium } from 'playwright-core';

export let server;
export let browser;

// SERVE(folder) starts a server of the folder `make web` fills (SITE).
export function serveAndLaunchChromium(serve) {
    before(async () => {
        server = await serve(process.env.SITE);
        browser = await chromium.launch({
            executablePath: '/usr/bin/chromium',
            // Chromium's sandbox refuses to run as root, as CI does.
            args: process.getuid() === 0 ? ['--no-sandbox'] : [],
        });
    });
    after(async () => {
        await browser?.close();
        // A test may leave a request hanging on purpose; the server closes it too.
        server?.closeAllConnections();
        server?.close();
    });
}
