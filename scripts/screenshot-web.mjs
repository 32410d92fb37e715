// SPDX-License-Identifier: MIT
// The web page's window in headless chromium at device pixel ratios 1 and 2, after 1 2 3 + 4 5,
// into docs/screenshots/calculator-web-100.png and -200.png.
// Usage (after make web and npm ci --prefix tests/web): node scripts/screenshot-web.mjs build-web
import { chromium } from '../tests/web/node_modules/playwright-core/index.mjs';
import { serve } from '../tests/web/static_server.mjs';

const server = await serve(process.argv[2]);
const browser = await chromium.launch({
    executablePath: '/usr/bin/chromium',
    args: process.getuid() === 0 ? ['--no-sandbox'] : [],
});
try {
    for (const scale of [1, 2]) {
        const context = await browser.newContext({ locale: 'en-US', deviceScaleFactor: scale });
        const page = await context.newPage();
        await page.goto(server.origin);
        for (const key of ['1', '2', '3', '+', '4', '5'])
            await page.getByRole('button', { name: key, exact: true }).click();
        // The window paints before the program has loaded, and keys clicked then wait for it.
        await page.waitForFunction(() => document.getElementById('txtNumbers').value === '45');
        await page.locator('#frmCalculator').screenshot({
            path: new URL(`../docs/screenshots/calculator-web-${scale * 100}.png`, import.meta.url).pathname,
        });
        await context.close();
    }
} finally {
    await browser.close();
    server.close();
}
