// SPDX-License-Identifier: MIT
// The page for every user, in the browser engine that ENGINE names (engines.mjs): on a phone's
// screen, for axe-core's WCAG 2.2 AA checks at phone and desktop sizes, in the dark, under WCAG's
// wider text spacing, with a screen reader's view of the error dialog, in a tab the browser
// discards, and served by serve.mjs with its headers.
//   SITE          the folder that `make web` fills
//   WINDOW_PLACES the native window-places tool: where the design puts each control
import assert from 'node:assert/strict';
import { execFileSync, spawn } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { describe, test } from 'node:test';
import WebSocket from 'ws';
import { headersFor, serve as serveAsShipped } from '../../desktop/web/serve.mjs';
import { cannot, desktop, engine, openTab, phone } from './engines.mjs';
import { serve as serveOtherOrigin } from './static_server.mjs';
import { server, serveThePage } from './served.mjs';

const axeSource = readFileSync(createRequire(import.meta.url).resolve('axe-core/axe.min.js'), 'utf8');
const keys = ['cmd0', 'cmd1', 'cmd2', 'cmd3', 'cmd4', 'cmd5', 'cmd6', 'cmd7', 'cmd8', 'cmd9',
              'cmdAdd', 'cmdCC', 'cmdCE', 'cmdOff'];
serveThePage({ headersFor });


async function open(settings = {}) {
    const tab = await openTab(server.origin, settings);
    await tab.until(() => document.getElementById('txtNumbers')?.readOnly === false);
    return tab;
}

async function press(tab, ...ids) {
    for (const id of ids)
        await tab.click(`#${id}`);
}

async function typeIntoEntry(tab, text) {
    await tab.click('#txtNumbers');
    await tab.press('Control+A');
    await tab.press('Delete');
    await tab.type(text);
}

const box = (tab, id) => tab.run((id) => {
    const { x, y, width, height } = document.getElementById(id).getBoundingClientRect();
    return { x, y, width, height };
}, id);

describe('on a phone, 390 by 844', () => {
    test('the window fills the width and every key is a finger\'s size', async () => {
        const tab = await open({ size: phone });
        const window = await box(tab, 'frmCalculator');
        assert.ok(window.width >= 0.8 * 390 || window.height >= 0.8 * 844, JSON.stringify(window));
        assert.ok(window.x >= 0 && window.x + window.width <= 390.5, 'within the viewport');
        for (const key of keys) {
            const { width, height } = await box(tab, key);
            assert.ok(width >= 24 && height >= 24, `${key}: ${width} by ${height}`);
            if (/^cmd\d$/.test(key))
                assert.ok(height >= 44, `${key}: ${height} high`);
        }
        // The design's proportions: the window and a digit key scaled alike.
        const seven = await box(tab, 'cmd7');
        const designedWidth = (name) => Number(execFileSync(process.env.WINDOW_PLACES, { encoding: 'utf8' })
            .split('\n').find((line) => line.startsWith(`${name} `)).split(' ')[3]);
        assert.ok(Math.abs(seven.width / window.width
                           - designedWidth('cmd7') / designedWidth('frmCalculator')) < 0.005);
        // A phone's full keyboard for the entry: a minus, the separator and an exponent; and its
        // text at 16 CSS pixels or more on the screen, the window's scale included.
        const entry = await tab.run(() => {
            const field = document.getElementById('txtNumbers');
            // The window's laid-out width is the design's; its scale makes it the box's.
            const designed = parseFloat(getComputedStyle(field.parentElement).width);
            return { inputMode: field.inputMode,
                     textToWidth: parseFloat(getComputedStyle(field).fontSize) / designed };
        });
        assert.equal(entry.inputMode, 'text');
        const shown = entry.textToWidth * window.width;
        assert.ok(shown >= 16, `the entry's text is ${shown} px on the screen`);
        await tab.profile.close();
    });

    test('a tap runs a key and never opens the keyboard', async (t) => {
        if (cannot(t, ['chromium', 'firefox'], 'WebKitGTK\'s WebDriver sends no touch input'))
            return;
        const tab = await open({ size: phone });
        assert.equal(await tab.run(() => getComputedStyle(document.getElementById('frmCalculator'))
            .touchAction), 'manipulation');
        for (const key of ['cmd1', 'cmd2', 'cmdAdd', 'cmd3'])
            await tab.tap(`#${key}`);
        assert.equal(await tab.run(() => document.getElementById('lblTotal').textContent), 'Total: 12');
        assert.equal(await tab.run(() => document.getElementById('txtNumbers').value), '3');
        assert.notEqual(await tab.run(() => document.activeElement.id), 'txtNumbers');
        await tab.profile.close();
    });

    test('a home screen takes its icon, colour and whole screen from the page', async () => {
        const tab = await open({ size: phone });
        const head = await tab.run(async () => {
            const icon = document.querySelector('link[rel="apple-touch-icon"]');
            const image = new Image();
            image.src = icon.href;
            await image.decode();
            const meta = (name) => [...document.querySelectorAll(`meta[name="${name}"]`)]
                .map((element) => element.content);
            // As shipped: an engine's CSSOM drops what it does not apply on a desktop.
            const rules = (await Promise.all([...document.styleSheets].map((sheet) => sheet.href
                ? fetch(sheet.href).then((response) => response.text())
                : [...sheet.cssRules].map((rule) => rule.cssText).join('\n')))).join('\n');
            return { icon: [image.naturalWidth, image.naturalHeight], themeColors: meta('theme-color'),
                     viewport: meta('viewport').join(), rules };
        });
        assert.deepEqual(head.icon, [180, 180]);
        assert.ok(head.themeColors.length > 0 && head.themeColors.every((color) => color !== ''),
                  `theme-color: ${head.themeColors}`);
        assert.match(head.viewport, /viewport-fit=cover/);
        // Nothing under a notch or the home bar: the page keeps the screen's safe area clear.
        for (const side of ['top', 'right', 'bottom', 'left'])
            assert.match(head.rules, new RegExp(`env\\(safe-area-inset-${side}`), side);
        assert.match(head.rules, /-webkit-text-size-adjust: 100%/);
        await tab.profile.close();
    });
});

// axe-core's WCAG 2.0, 2.1 and 2.2 checks at levels A and AA, the target size among them.
async function axeViolations(tab) {
    await tab.run(new Function(axeSource));
    return tab.run(async () => {
        const result = await axe.run(document, {
            runOnly: { type: 'tag', values: ['wcag2a', 'wcag2aa', 'wcag21a', 'wcag21aa', 'wcag22aa'] },
        });
        return result.violations.map((v) => `${v.id}: ${v.nodes.map((n) => n.target).join(', ')}`);
    });
}

describe('axe-core finds no WCAG 2.2 AA violation', () => {
    for (const [name, size] of [['phone', phone], ['desktop', desktop]]) {
        for (const colorScheme of ['light', 'dark']) {
            test(`at ${name} size, ${colorScheme}, with the window and with the error dialog`,
                 async () => {
                const tab = await open({ size, colorScheme });
                await press(tab, 'cmd1', 'cmdAdd');
                assert.deepEqual(await axeViolations(tab), [], 'the window');
                await typeIntoEntry(tab, 'x');
                await press(tab, 'cmdAdd');
                await tab.until(() => document.querySelector('dialog[open]'));
                assert.deepEqual(await axeViolations(tab), [], 'the dialog');
                await tab.profile.close();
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
        const tab = await open({ size: desktop, colorScheme: 'dark' });
        const colors = (id) => tab.run((id) => {
            const control = document.getElementById(id);
            const style = getComputedStyle(control);
            const ground = style.backgroundColor === 'rgba(0, 0, 0, 0)'
                ? getComputedStyle(control.parentElement).backgroundColor : style.backgroundColor;
            return [style.color, ground];
        }, id);
        const [, window] = await colors('lblTotal');
        assert.ok(contrast('rgb(0, 0, 0)', window) < 2, `a dark window: ${window}`);
        for (const id of ['lblTotal', 'txtNumbers', ...keys])
            assert.ok(contrast(...await colors(id)) >= 4.5, `${id}: ${await colors(id)}`);
        const seven = await box(tab, 'cmd7');
        await tab.mouseMove(seven.x + seven.width / 2, seven.y + seven.height / 2);
        assert.ok(contrast(...await colors('cmd7')) >= 4.5, `hovered: ${await colors('cmd7')}`);
        await tab.mouseDown();
        assert.ok(contrast(...await colors('cmd7')) >= 4.5, `pressed: ${await colors('cmd7')}`);
        await tab.mouseUp();
        await tab.profile.close();
    });
});

describe('text spacing', () => {
    test('with WCAG 1.4.12\'s spacing a long total and entry stay whole within the window',
         async () => {
        const tab = await open({ size: desktop });
        // The user's own style sheet, as a bookmarklet adds it: a constructed sheet, which the
        // page's policy does not govern.
        await tab.run(() => {
            const spacing = new CSSStyleSheet();
            spacing.replaceSync(`* { line-height: 1.5 !important; letter-spacing: 0.12em !important;
                word-spacing: 0.16em !important; } p { margin-bottom: 2em !important; }`);
            document.adoptedStyleSheets = [...document.adoptedStyleSheets, spacing];
        });
        await typeIntoEntry(tab, '-1.23456789012345E+307');
        await press(tab, 'cmd1');
        const whole = (id) => tab.run((id) => {
            const control = document.getElementById(id);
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
        }, id);
        assert.equal(await whole('txtNumbers'), 'whole');
        await press(tab, 'cmdAdd');
        assert.equal(await tab.run(() => document.getElementById('lblTotal').textContent),
                     'Total: -1.23456789012345E+308');
        assert.equal(await whole('lblTotal'), 'whole');
        await tab.profile.close();
    });
});

describe('the error dialog', () => {
    test('is named by the window\'s caption and described by its message', async () => {
        const tab = await open();
        await typeIntoEntry(tab, '12abc');
        await press(tab, 'cmdAdd');
        await tab.until(() => document.querySelector('dialog[open]'));
        const description = 'Type mismatch The entry is not a number, so the total is unchanged.';
        assert.deepEqual(await tab.byRole('dialog', 'Addition Calculator'), ['report']);
        assert.equal(await tab.run(() => document.querySelector('dialog[open]').getAttribute('aria-describedby')
            .split(' ').map((id) => document.getElementById(id).textContent).join(' ')), description);
        if (engine === 'chromium') {
            // Chromium's own accessibility tree, as a screen reader gets it.
            const devTools = await tab.page.createCDPSession();
            const { nodes } = await devTools.send('Accessibility.getFullAXTree');
            const dialog = nodes.find((node) => node.role?.value === 'dialog');
            assert.equal(dialog.description?.value, description);
        }
        await tab.profile.close();
    });
});

// Chromium's own page for discarding tabs, as its memory saver does (chrome://discards, once its
// internal pages are enabled). It will not discard a tab that DevTools is attached to, as puppeteer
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
            const socket = new WebSocket(tab.webSocketDebuggerUrl);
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
    test('comes back with its entry and total; a reload begins at 0', async (t) => {
        if (cannot(t, ['chromium'], 'only chromium lets a driver discard a tab (chrome://discards)'))
            return;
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
        const asShipped = await serveAsShipped(process.env.SITE);
        const expected = {
            '/': ['text/html; charset=utf-8', 'no-cache'],
            '/service-worker.js': ['text/javascript; charset=utf-8', 'no-cache'],
            '/manifest.webmanifest': ['application/manifest+json', 'no-cache'],
            '/addition-calculator.wasm': ['application/wasm', 'no-cache'],
            '/calculator.css': ['text/css; charset=utf-8', 'no-cache'],
        };
        const worker = await (await fetch(`${asShipped.origin}/service-worker.js`)).text();
        const runtime = worker.match(/workbox-[0-9a-f]+/)[0];
        expected[`/${runtime}.js`] = ['text/javascript; charset=utf-8', 'max-age=31536000, immutable'];
        for (const [path, [type, caching]] of Object.entries(expected)) {
            const response = await fetch(`${asShipped.origin}${path}`);
            assert.equal(response.status, 200, path);
            assert.deepEqual([response.headers.get('content-type'), response.headers.get('cache-control')],
                             [type, caching], path);
            assert.equal(response.headers.get('x-frame-options'), 'SAMEORIGIN', path);
            assert.equal(response.headers.get('content-security-policy'), "frame-ancestors 'self'", path);
            const again = await fetch(`${asShipped.origin}${path}`,
                                      { headers: { 'If-None-Match': response.headers.get('etag') } });
            assert.equal(again.status, 304, `${path} unchanged`);
        }
        assert.equal((await fetch(`${asShipped.origin}/../../etc/passwd`)).status, 404);

        // A page of another origin that frames the calculator gets no calculator: the framed page is
        // refused before its script asks for the program.
        const folder = mkdtempSync(join(tmpdir(), 'framing-'));
        writeFileSync(join(folder, 'index.html'), `<iframe src="${asShipped.origin}/"></iframe>`);
        const other = await serveOtherOrigin(folder);
        const asked = [];
        asShipped.on('request', (request) => asked.push(request.url));
        const tab = await openTab(other.origin);
        await tab.until(() => document.readyState === 'complete');
        await new Promise((resolve) => setTimeout(resolve, 1000));
        assert.deepEqual(asked, ['/'], 'only the framed page itself is asked for');
        await tab.profile.close();
        other.close();
        rmSync(folder, { recursive: true });
        asShipped.close();
    });
});
