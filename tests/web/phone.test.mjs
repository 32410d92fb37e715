// SPDX-License-Identifier: MIT
// The page for every user, in Debian's chromium: on a phone (emulated), for axe-core's WCAG 2.2 AA
// checks at phone and desktop sizes, in the dark, under WCAG's wider text spacing, with a screen
// reader's view of the error dialog, in a tab the browser discards, and served by serve.mjs with
// its headers.
//   SITE  the folder that `make web` fills
import assert from 'node:assert/strict';
import { spawn } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { describe, test } from 'node:test';
import { ws } from 'playwright-core/lib/utilsBundle';
import { serve } from '../../desktop/web/serve.mjs';
import { serve as serveOtherOrigin } from './static_server.mjs';
import { browser, server, serveAndLaunchChromium } from './chromium.mjs';

const axeSource = readFileSync(createRequire(import.meta.url).resolve('axe-core/axe.min.js'), 'utf8');
const phone = { viewport: { width: 390, height: 844 }, isMobile: true, hasTouch: true };
const desktop = { viewport: { width: 1280, height: 720 } };
const keys = ['cmd0', 'cmd1', 'cmd2', 'cmd3', 'cmd4', 'cmd5', 'cmd6', 'cmd7', 'cmd8', 'cmd9',
              'cmdAdd', 'cmdCC', 'cmdCE', 'cmdOff'];
serveAndLaunchChromium(serve);


async function started(page) {
    await page.waitForFunction(() => document.getElementById('txtNumbers')?.readOnly === false);
}

async function open(options = {}) {
    const context = await browser.newContext(options);
    const page = await context.newPage();
    await page.goto(server.origin);
    await started(page);
    return { context, page };
}

async function press(page, ...names) {
    for (const name of names)
        await page.getByRole('button', { name, exact: true }).click();
}

const box = (page, id) => page.locator(`#${id}`).boundingBox();

describe('on a phone, 390 by 844', () => {
    test('the window fills the width, every key is a finger\'s size and a tap never opens the '
         + 'keyboard', async () => {
        const { context, page } = await open(phone);
        const window = await box(page, 'frmCalculator');
        assert.ok(window.width >= 0.8 * 390 || window.height >= 0.8 * 844, JSON.stringify(window));
        assert.ok(window.x >= 0 && window.x + window.width <= 390.5, 'within the viewport');
        for (const key of keys) {
            const { width, height } = await box(page, key);
            assert.ok(width >= 24 && height >= 24, `${key}: ${width} by ${height}`);
            if (/^cmd\d$/.test(key))
                assert.ok(height >= 44, `${key}: ${height} high`);
        }
        // The design's proportions: the window and a digit key scaled alike.
        const seven = await box(page, 'cmd7');
        assert.ok(Math.abs(seven.width / window.width - 41 / 217) < 0.005);
        assert.equal(await page.locator('#frmCalculator').evaluate((w) => getComputedStyle(w).touchAction),
                     'manipulation');

        for (const key of ['cmd1', 'cmd2', 'cmdAdd', 'cmd3'])
            await page.locator(`#${key}`).tap();
        assert.equal(await page.locator('#lblTotal').textContent(), 'Total: 12');
        assert.equal(await page.locator('#txtNumbers').inputValue(), '3');
        assert.notEqual(await page.evaluate(() => document.activeElement.id), 'txtNumbers');
        // A phone's full keyboard for the entry: a minus, the separator and an exponent.
        assert.equal(await page.locator('#txtNumbers').getAttribute('inputmode'), 'text');
        await context.close();
    });
});

// axe-core's WCAG 2.0, 2.1 and 2.2 checks at levels A and AA, the target size among them.
async function axeViolations(page) {
    await page.evaluate(axeSource);
    return page.evaluate(async () => {
        const result = await axe.run(document, {
            runOnly: { type: 'tag', values: ['wcag2a', 'wcag2aa', 'wcag21a', 'wcag21aa', 'wcag22aa'] },
        });
        return result.violations.map((v) => `${v.id}: ${v.nodes.map((n) => n.target).join(', ')}`);
    });
}

describe('axe-core finds no WCAG 2.2 AA violation', () => {
    for (const [size, options] of [['phone', phone], ['desktop', desktop]]) {
        for (const colorScheme of ['light', 'dark']) {
            test(`at ${size} size, ${colorScheme}, with the window and with the error dialog`,
                 async () => {
                const { context, page } = await open({ ...options, colorScheme });
                await press(page, '1', '+');
                assert.deepEqual(await axeViolations(page), [], 'the window');
                await page.locator('#txtNumbers').fill('x');
                await press(page, '+');
                await page.getByRole('dialog').waitFor();
                assert.deepEqual(await axeViolations(page), [], 'the dialog');
                await context.close();
            });
        }
    }
});

// WCAG's contrast ratio of two CSS colours given as rgb() or rgba() over an opaque ground.
function contrast(foreground, background) {
    const luminance = (color) => {
        const [r, g, b] = color.match(/[\d.]+/g).slice(0, 3).map((c) => {
            const s = Number(c) / 255;
            return s <= 0.03928 ? s / 12.92 : ((s + 0.055) / 1.055) ** 2.4;
        });
        return 0.2126 * r + 0.7152 * g + 0.0722 * b;
    };
    const [light, dark] = [luminance(foreground), luminance(background)].sort((a, b) => b - a);
    return (light + 0.05) / (dark + 0.05);
}

describe('in the dark', () => {
    test('the window follows the system\'s dark scheme, its texts at 4.5:1 or more, keys hovered '
         + 'and pressed too', async () => {
        const { context, page } = await open({ ...desktop, colorScheme: 'dark' });
        const colors = (id) => page.locator(`#${id}`).evaluate((control) => {
            const style = getComputedStyle(control);
            const ground = style.backgroundColor === 'rgba(0, 0, 0, 0)'
                ? getComputedStyle(control.parentElement).backgroundColor : style.backgroundColor;
            return [style.color, ground];
        });
        const [, window] = await colors('lblTotal');
        assert.ok(contrast('rgb(0, 0, 0)', window) < 2, `a dark window: ${window}`);
        for (const id of ['lblTotal', 'txtNumbers', ...keys])
            assert.ok(contrast(...await colors(id)) >= 4.5, `${id}: ${await colors(id)}`);
        const seven = await box(page, 'cmd7');
        await page.mouse.move(seven.x + seven.width / 2, seven.y + seven.height / 2);
        assert.ok(contrast(...await colors('cmd7')) >= 4.5, `hovered: ${await colors('cmd7')}`);
        await page.mouse.down();
        assert.ok(contrast(...await colors('cmd7')) >= 4.5, `pressed: ${await colors('cmd7')}`);
        await page.mouse.up();
        await context.close();
    });
});

describe('text spacing', () => {
    test('with WCAG 1.4.12\'s spacing a long total and entry stay whole within the window',
         async () => {
        // The user's own style sheet, as a bookmarklet adds it: past the page's policy.
        const { context, page } = await open({ ...desktop, bypassCSP: true });
        await page.addStyleTag({ content: `* { line-height: 1.5 !important; letter-spacing: 0.12em !important;
            word-spacing: 0.16em !important; } p { margin-bottom: 2em !important; }` });
        await page.locator('#txtNumbers').fill('-1.23456789012345E+307');
        await press(page, '1');
        const whole = (id) => page.locator(`#${id}`).evaluate((control) => {
            const window = control.parentElement.getBoundingClientRect();
            let ink = control.getBoundingClientRect();
            if (control instanceof HTMLInputElement) {
                if (control.scrollWidth > control.clientWidth)
                    return `scrolls: ${control.scrollWidth} in ${control.clientWidth}`;
            } else {
                const range = document.createRange();
                range.selectNodeContents(control);
                ink = range.getBoundingClientRect();
            }
            return ink.left >= window.left - 0.5 && ink.right <= window.right + 0.5 && ink.left >= 0
                ? 'whole' : `text ${ink.left} to ${ink.right}, window ${window.left} to ${window.right}`;
        });
        assert.equal(await whole('txtNumbers'), 'whole');
        await press(page, '+');
        assert.equal(await page.locator('#lblTotal').textContent(), 'Total: -1.23456789012345E+308');
        assert.equal(await whole('lblTotal'), 'whole');
        await context.close();
    });
});

describe('the error dialog', () => {
    test('is described by its message to a screen reader', async () => {
        const { context, page } = await open();
        await page.locator('#txtNumbers').fill('12abc');
        await press(page, '+');
        await page.getByRole('dialog').waitFor();
        const cdp = await context.newCDPSession(page);
        const { nodes } = await cdp.send('Accessibility.getFullAXTree');
        const dialog = nodes.find((node) => node.role?.value === 'dialog');
        assert.equal(dialog.name.value, 'Addition Calculator');
        assert.equal(dialog.description?.value,
                     'Type mismatch The entry is not a number, so the total is unchanged.');
        await context.close();
    });
});

// Chromium's own page for discarding tabs, as its memory saver does (chrome://discards, once its
// internal pages are enabled). It will not discard a tab that DevTools is attached to, as playwright
// is to every tab of its browsers, so this browser is driven over the DevTools protocol one tab at
// a time, and the calculator's tab is let go before it is discarded.
async function chromiumOfOurOwn() {
    const profile = mkdtempSync(join(tmpdir(), 'discard-'));
    const browserProcess = spawn('/usr/bin/chromium', ['--headless', `--user-data-dir=${profile}`,
        '--remote-debugging-port=0', ...(process.getuid() === 0 ? ['--no-sandbox'] : []), 'about:blank']);
    const endpoint = await new Promise((resolve, reject) => {
        let said = '';
        browserProcess.stderr.on('data', (data) => {
            said += data;
            const match = said.match(/DevTools listening on ws:\/\/([^/]+)\//);
            if (match)
                resolve(`http://${match[1]}`);
        });
        browserProcess.on('exit', () => reject(new Error(said)));
    });
    const tabs = async () => (await fetch(`${endpoint}/json/list`)).json();
    return {
        // Opens a tab and attaches to it: run(expression) gives the value of a script run there.
        async open(url) {
            const tab = await (await fetch(`${endpoint}/json/new?${url}`, { method: 'PUT' })).json();
            return this.attach(tab);
        },
        async attach(tab) {
            const socket = new ws(tab.webSocketDebuggerUrl);
            await new Promise((resolve, reject) => socket.once('open', resolve).once('error', reject));
            let id = 0;
            const waiting = new Map();
            socket.on('message', (data) => {
                const message = JSON.parse(data);
                waiting.get(message.id)?.(message);
            });
            const send = (method, params) => new Promise((resolve) => {
                waiting.set(++id, resolve);
                socket.send(JSON.stringify({ id, method, params }));
            });
            // A script sent while the tab is still on its way to its page finds no page to run in,
            // and is sent again.
            const run = async (expression) => {
                for (let tries = 1; ; ++tries) {
                    const { result, error } = await send('Runtime.evaluate', {
                        expression: `var all = (root) => [...root.querySelectorAll('*')].flatMap((node) =>
                            [node, ...(node.shadowRoot ? all(node.shadowRoot) : [])]); ${expression}`,
                        awaitPromise: true, returnByValue: true });
                    if (result && !result.exceptionDetails)
                        return result.result.value;
                    if (tries === 50)
                        assert.fail(`${expression}: ${JSON.stringify(error ?? result.exceptionDetails)}`);
                    await new Promise((resolve) => setTimeout(resolve, 100));
                }
            };
            return { run, reload: () => send('Page.reload', {}), close: () => socket.close() };
        },
        // The tab showing a URL of the origin: a discarded tab comes back as a new target.
        async bringBack(origin) {
            const tab = (await tabs()).find((t) => t.type === 'page' && t.url.startsWith(origin));
            await fetch(`${endpoint}/json/activate/${tab.id}`);
            return this.attach(tab);
        },
        async close() {
            const ended = new Promise((resolve) => browserProcess.once('exit', resolve));
            browserProcess.kill();
            await ended;
            // Its helper processes may still be writing their last files there for a moment, and
            // rmSync's own retries only retry the folder they found full, not what came since.
            for (let tries = 1; ; ++tries) {
                try {
                    rmSync(profile, { recursive: true, force: true });
                    return;
                } catch (error) {
                    if (tries === 50)
                        throw error;
                    await new Promise((resolve) => setTimeout(resolve, 200));
                }
            }
        },
    };
}

const untilStarted = `new Promise((resolve) => { const ready = () => document.getElementById('txtNumbers')
    ?.readOnly === false ? resolve() : setTimeout(ready, 50); ready(); })`;
const state = `${untilStarted}.then(() => [document.wasDiscarded,
    document.getElementById('txtNumbers').value, document.getElementById('lblTotal').textContent])`;

describe('a tab the browser discards', () => {
    test('comes back with its entry and total; a reload begins at 0', async () => {
        const ownChromium = await chromiumOfOurOwn();
        try {
            let calculator = await ownChromium.open(`${server.origin}/`);
            await calculator.run(`${untilStarted}.then(() => ['cmd1', 'cmd2', 'cmdAdd', 'cmd3']
                .forEach((key) => document.getElementById(key).click()))`);
            calculator.close();

            const urls = await ownChromium.open('chrome://chrome-urls');
            await urls.run(`all(document).find((node) => node.textContent.trim()
                === 'Enable internal debugging pages' && node.tagName.endsWith('BUTTON')).click()`);
            urls.close();
            const discards = await ownChromium.open('chrome://discards');
            await discards.run(`new Promise((resolve) => { const find = () => {
                const row = all(document).find((node) => node.tagName === 'TR'
                    && node.textContent.includes('${server.origin}'));
                return row ? resolve(row) : setTimeout(find, 50); }; find(); })
                .then((row) => all(row).find((node) => node.textContent.trim() === '[Urgent Discard]')
                .click())`);
            discards.close();

            calculator = await ownChromium.bringBack(server.origin);
            assert.deepEqual(await calculator.run(state), [true, '3', 'Total: 12']);
            assert.deepEqual(await calculator.run(`document.getElementById('cmdAdd').click();
                document.getElementById('lblTotal').textContent`), 'Total: 15');
            await calculator.run('window.beforeReload = true');
            await calculator.reload();
            await calculator.run(`new Promise((resolve) => { const reloaded = () =>
                window.beforeReload ? setTimeout(reloaded, 50) : resolve(); reloaded(); })`);
            assert.deepEqual(await calculator.run(state), [false, '0', 'Total: 0']);
            calculator.close();
        } finally {
            await ownChromium.close();
        }
    });
});

describe('served by serve.mjs (make serve-web)', () => {
    test('each file has its type, its Cache-Control and no framing by other origins', async () => {
        const expected = {
            '/': ['text/html; charset=utf-8', 'no-cache'],
            '/service-worker.js': ['text/javascript; charset=utf-8', 'no-cache'],
            '/manifest.webmanifest': ['application/manifest+json', 'no-cache'],
            '/addition-calculator.wasm': ['application/wasm', 'no-cache'],
            '/calculator.css': ['text/css; charset=utf-8', 'no-cache'],
        };
        const worker = await (await fetch(`${server.origin}/service-worker.js`)).text();
        const runtime = worker.match(/workbox-[0-9a-f]+/)[0];
        expected[`/${runtime}.js`] = ['text/javascript; charset=utf-8', 'max-age=31536000, immutable'];
        for (const [path, [type, caching]] of Object.entries(expected)) {
            const response = await fetch(`${server.origin}${path}`);
            assert.equal(response.status, 200, path);
            assert.deepEqual([response.headers.get('content-type'), response.headers.get('cache-control')],
                             [type, caching], path);
            assert.equal(response.headers.get('x-frame-options'), 'SAMEORIGIN', path);
            assert.equal(response.headers.get('content-security-policy'), "frame-ancestors 'self'", path);
            const again = await fetch(`${server.origin}${path}`,
                                      { headers: { 'If-None-Match': response.headers.get('etag') } });
            assert.equal(again.status, 304, `${path} unchanged`);
        }
        assert.equal((await fetch(`${server.origin}/../../etc/passwd`)).status, 404);

        // A page of another origin that frames the calculator gets no calculator.
        const folder = mkdtempSync(join(tmpdir(), 'framing-'));
        writeFileSync(join(folder, 'index.html'), `<iframe src="${server.origin}/"></iframe>`);
        const other = await serveOtherOrigin(folder);
        const context = await browser.newContext();
        const page = await context.newPage();
        const refused = page.waitForEvent('console', (message) => /frame-ancestors|X-Frame-Options/.test(message.text()));
        await page.goto(other.origin);
        await refused;
        assert.equal(await page.frameLocator('iframe').getByRole('button', { name: '1', exact: true }).count(), 0);
        await context.close();
        other.close();
        rmSync(folder, { recursive: true });
    });
});
