// SPDX-License-Identifier: MIT
// The web page's window in headless chromium at device pixel ratios 1 and 2, after 1 2 3 + 4 5,
// into docs/screenshots/calculator-web-100.png and -200.png, in a viewport of the window's designed
// size (the page scales the window to fill its viewport); and the whole page on a 390 by 844 phone,
// into calculator-web-phone.png.
// Usage (after make web and npm ci --prefix tests/web): node scripts/screenshot-web.mjs build-web
import puppeteer from '../tests/web/node_modules/puppeteer-core/lib/esm/puppeteer/puppeteer-core.js';
import { serve } from '../tests/web/static_server.mjs';

const server = await serve(process.argv[2]);
const browser = await puppeteer.launch({
    executablePath: '/usr/bin/chromium',
    args: ['--lang=en-US', ...(process.getuid() === 0 ? ['--no-sandbox'] : [])],
});
try {
    const designed = { width: 217, height: 267 };
    const phone = { width: 390, height: 844, isMobile: true, hasTouch: true };
    for (const [name, viewport] of [['100', { ...designed, deviceScaleFactor: 1 }],
                                    ['200', { ...designed, deviceScaleFactor: 2 }],
                                    ['phone', { ...phone, deviceScaleFactor: 1 }]]) {
        const context = await browser.createBrowserContext();
        const page = await context.newPage();
        await page.setViewport(viewport);
        await page.goto(server.origin);
        for (const key of ['cmd1', 'cmd2', 'cmd3', 'cmdAdd', 'cmd4', 'cmd5'])
            await page.click(`#${key}`);
        // The window paints before the program has loaded, and keys clicked then wait for it.
        await page.waitForFunction(() => document.getElementById('txtNumbers').value === '45');
        await (name === 'phone' ? page : await page.$('#frmCalculator')).screenshot({
            path: new URL(`../docs/screenshots/calculator-web-${name}.png`, import.meta.url).pathname,
        });
        await context.close();
    }
} finally {
    await browser.close();
    server.close();
}
