// SPDX-License-Identifier: MIT
// The web page's window in headless chromium at device pixel ratios 1 and 2, after 1 2 3 + 4 5,
// into docs/screenshots/calculator-web-100.png and -200.png, in a viewport of the window's designed
// size, as the page's style sheet has it from the design (the page scales the window to fill its
// viewport); and the whole page on a 390 by 844 phone, into calculator-web-phone.png.
// Usage (after make web and npm ci --prefix tests/web): node scripts/screenshot-web.mjs build-web
import puppeteer from '../tests/web/node_modules/puppeteer-core/lib/esm/puppeteer/puppeteer-core.js';
import { serve } from '../tests/web/static_server.mjs';

const server = await serve(process.argv[2]);
const browser = await puppeteer.launch({
    executablePath: '/usr/bin/chromium',
    args: ['--lang=en-US', ...(process.getuid() === 0 ? ['--no-sandbox'] : [])],
});
try {
    const phone = { width: 390, height: 844, isMobile: true, hasTouch: true };
    for (const [name, deviceScaleFactor] of [['100', 1], ['200', 2], ['phone', 1]]) {
        const context = await browser.createBrowserContext();
        const page = await context.newPage();
        await page.goto(server.origin);
        const designed = await page.$eval('main', (window) => {
            const style = getComputedStyle(window);
            return { width: parseFloat(style.getPropertyValue('--width')),
                     height: parseFloat(style.getPropertyValue('--height')) };
        });
        await page.setViewport({ ...(name === 'phone' ? phone : designed), deviceScaleFactor });
        for (const key of ['cmd1', 'cmd2', 'cmd3', 'cmdAdd', 'cmd4', 'cmd5'])
            await page.click(`#${key}`);
        // The window paints before the program has loaded, and keys clicked then wait for it.
        await page.waitForFunction(() => document.getElementById('txtNumbers').value === '45');
        await (name === 'phone' ? page : await page.$('main')).screenshot({
            path: new URL(`../docs/screenshots/calculator-web-${name}.png`, import.meta.url).pathname,
        });
        await context.close();
    }
} finally {
    await browser.close();
    server.close();
}
