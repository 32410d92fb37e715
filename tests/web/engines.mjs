// SPDX-License-Identifier: MIT
// The one way the page tests drive a browser, so that each test file is written once and runs in
// the engine that ENGINE names, each from Debian's packages and driven the standard way:
//   chromium  chromium, over the DevTools protocol (puppeteer-core)
//   firefox   firefox-esr, over WebDriver BiDi (puppeteer-core)
//   webkit    WebKitGTK's MiniBrowser under WebKitWebDriver, over W3C WebDriver
//             (selenium-webdriver), full-screen on an X server of its own as large as the viewport
// The user's settings are the browser's own, as a user's are: its language (the language packs
// and the process's locale) and its colour scheme. So a browser is started for each set of
// settings a test asks for, and kept until the test file ends; each profile opened in it is fresh.
import assert from 'node:assert/strict';
import { spawn } from 'node:child_process';
import { createServer } from 'node:net';
import puppeteer from 'puppeteer-core';
import webdriver from 'selenium-webdriver';

export const engine = process.env.ENGINE;
const engines = ['chromium', 'firefox', 'webkit'];
assert.ok(engines.includes(engine), `ENGINE is one of ${engines.join(', ')}`);

export const desktop = { width: 1280, height: 720 };
export const phone = { width: 390, height: 844, mobile: true };

// Skips the test, saying why, where this engine cannot take the step that follows; true then.
export function cannot(t, enginesThatCan, why) {
    if (enginesThatCan.includes(engine))
        return false;
    t.skip(`${engine}: ${why}`);
    return true;
}

const browsers = new Map();

// Closes every browser started; each test file does so once its tests are done.
export async function closeBrowsers() {
    for (const browser of browsers.values())
        await (await browser).close();
    browsers.clear();
}

// A fresh profile (cookies, caches, service workers) in a browser of these settings.
export async function newProfile({ locale = 'en-US', colorScheme = 'light', size = desktop } = {}) {
    // WebKit's viewport is its X server's screen; the others size each tab.
    const key = JSON.stringify([locale, colorScheme, engine === 'webkit' ? size : null]);
    if (!browsers.has(key))
        browsers.set(key, launchers[engine]({ locale, colorScheme, size }));
    return (await browsers.get(key)).newProfile(size);
}

// A tab of its own in a fresh profile, at the URL, loaded.
export async function openTab(url, settings) {
    const profile = await newProfile(settings);
    const tab = await profile.newTab();
    tab.profile = profile;
    await tab.goto(url);
    return tab;
}

const posixLocale = (locale) => `${locale.replace('-', '_')}.UTF-8`;

const launchers = {
    async chromium({ locale, colorScheme }) {
        const browser = await puppeteer.launch({
            executablePath: '/usr/bin/chromium',
            // Chromium's sandbox refuses to run as root, as CI does.
            args: [`--lang=${locale}`, `--accept-lang=${locale}`,
                   ...(process.getuid() === 0 ? ['--no-sandbox'] : [])],
            env: { ...process.env, LANGUAGE: locale.replace('-', '_'), LC_ALL: posixLocale(locale) },
        });
        return puppeteerBrowser(browser, async (page) => {
            await page.emulateMediaFeatures([{ name: 'prefers-color-scheme', value: colorScheme }]);
        });
    },

    async firefox({ locale, colorScheme }) {
        const browser = await puppeteer.launch({
            browser: 'firefox',
            executablePath: '/usr/bin/firefox-esr',
            extraPrefsFirefox: {
                'intl.accept_languages': locale,
                'intl.locale.requested': locale,
                'layout.css.prefers-color-scheme.content-override': colorScheme === 'dark' ? 0 : 1,
            },
            env: { ...process.env, LC_ALL: posixLocale(locale) },
        });
        return puppeteerBrowser(browser, async () => {});
    },

    webkit: webkitBrowser,
};

function puppeteerBrowser(browser, prepare) {
    return {
        async newProfile(size) {
            const context = await browser.createBrowserContext();
            return {
                async newTab() {
                    const page = await context.newPage();
                    await page.setViewport({ width: size.width, height: size.height,
                                             isMobile: Boolean(size.mobile && engine === 'chromium'),
                                             hasTouch: Boolean(size.mobile) });
                    await prepare(page);
                    return puppeteerTab(page);
                },
                close: () => context.close(),
            };
        },
        close: () => browser.close(),
    };
}

// A puppeteer key name for each of the names the tests use.
const puppeteerKey = (name) => ({ Control: 'Control', Shift: 'Shift', A: 'KeyA', C: 'KeyC',
                                  Space: ' ', Period: 'Period' }[name] ?? name);

function puppeteerTab(page) {
    const problems = [];
    page.on('pageerror', (error) => problems.push(`script error: ${error.message}`));
    page.on('console', (message) => {
        if (message.type() === 'error')
            problems.push(`console: ${message.text()}`);
    });
    page.on('request', (request) => requests.push(request.url()));
    const requests = [];
    return {
        page,
        goto: (url, { early = false } = {}) =>
            page.goto(url, { waitUntil: early ? 'domcontentloaded' : 'load' }),
        reload: () => page.reload(),
        // The ids of the elements of this computed role, and of this accessible name if given.
        async byRole(role, name) {
            const query = `::-p-aria([role=${JSON.stringify(role)}]${name === undefined ? ''
                : `[name=${JSON.stringify(name)}]`})`;
            return Promise.all((await page.$$(query)).map((handle) => handle.evaluate((e) => e.id)));
        },
        run: (fn, ...args) => page.evaluate(fn, ...args),
        // Resolves to the function's first truthy value in the page.
        until: async (fn, { timeout = 15000 } = {}, ...args) =>
            (await page.waitForFunction(fn, { timeout, polling: 50 }, ...args)).jsonValue(),
        // A real click in the middle of the element that the CSS selector finds.
        click: (selector) => page.click(selector),
        clickAt: (x, y, count = 1) => page.mouse.click(x, y, { count }),
        mouseMove: (x, y) => page.mouse.move(x, y),
        mouseDown: () => page.mouse.down(),
        mouseUp: () => page.mouse.up(),
        tap: (selector) => page.tap(selector),
        async press(keys) {
            const [key, ...modifiers] = keys.split('+').reverse();
            if (key === 'NumpadDecimal' && engine === 'chromium')
                return numpadDecimalOverDevTools(page);
            for (const modifier of modifiers)
                await page.keyboard.down(puppeteerKey(modifier));
            await page.keyboard.press(puppeteerKey(key));
            for (const modifier of modifiers.reverse())
                await page.keyboard.up(puppeteerKey(modifier));
        },
        type: (text) => page.keyboard.type(text),
        focus: (selector) => page.focus(selector),
        title: () => page.title(),
        problems: async () => problems,
        requests: async () => requests,
        close: () => page.close(),
    };
}

// The keypad's decimal key as a US keyboard with Num Lock on sends it; puppeteer's own keyboard
// has Num Lock off.
async function numpadDecimalOverDevTools(page) {
    const devTools = await page.createCDPSession();
    const key = { code: 'NumpadDecimal', key: '.', windowsVirtualKeyCode: 110, location: 3 };
    await devTools.send('Input.dispatchKeyEvent', { type: 'keyDown', text: '.', ...key });
    await devTools.send('Input.dispatchKeyEvent', { type: 'keyUp', ...key });
    await devTools.detach();
}

// WebKitGTK: the driver, MiniBrowser full-screen under a window manager on an X server whose
// screen is the viewport's size, all in the user's locale.
async function webkitBrowser({ locale, colorScheme, size }) {
    const started = [];
    const env = { ...process.env, LANGUAGE: locale.replace('-', '_'), LC_ALL: posixLocale(locale) };
    const startProcess = (command, args, extraEnv = {}) => {
        const child = spawn(command, args, { env: { ...env, ...extraEnv }, stdio: ['ignore', 'pipe', 'pipe'] });
        started.push(child);
        return child;
    };
    const xServer = startProcess('Xvfb', ['-displayfd', '1', '-nolisten', 'tcp', '-noreset',
                                          '-screen', '0', `${size.width}x${size.height}x24`]);
    const display = `:${await displayNumber(xServer.stdout)}`;
    startProcess('openbox', [], { DISPLAY: display });
    const capabilities = {
        browserName: 'MiniBrowser',
        'webkitgtk:browserOptions': {
            binary: '/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser',
            args: ['--automation', '--full-screen', ...(colorScheme === 'dark' ? ['--dark-mode'] : [])],
        },
    };
    const sessions = new Set();
    return {
        // A driver takes one session at a time: each profile has a driver of its own.
        async newProfile() {
            const port = await freePort();
            const driver = startProcess('WebKitWebDriver', [`--port=${port}`], { DISPLAY: display });
            await untilListening(port);
            const session = await new webdriver.Builder().usingServer(`http://127.0.0.1:${port}`)
                .withCapabilities(capabilities).build();
            session.driver = driver;
            sessions.add(session);
            await session.manage().setTimeouts({ script: 30000 });
            // The session ends with its last window, so its first is never closed: a tab closed
            // there goes blank. It is the one tab WebKitGTK shows, and a page hidden in another
            // tab gets no animation frames: each profile's tabs take turns in it.
            const first = await session.getWindowHandle();
            let firstInUse = false;
            await untilViewport(session, size);
            return {
                async newTab() {
                    assert.ok(!firstInUse, 'one tab at a time in a WebKit profile');
                    firstInUse = true;
                    await session.switchTo().window(first);
                    return webkitTab(session, first, async () => {
                        await session.get('about:blank');
                        firstInUse = false;
                    });
                },
                async close() {
                    sessions.delete(session);
                    await session.quit();
                    driver.kill();
                },
            };
        },
        async close() {
            for (const session of sessions)
                await session.quit().catch(() => {});
            for (const child of started.reverse())
                child.kill();
        },
    };
}

// Resolves to the display number that Xvfb -displayfd writes once it listens.
function displayNumber(stream) {
    return new Promise((resolve, reject) => {
        let said = '';
        stream.on('data', (data) => {
            said += data;
            const match = said.match(/^(\d+)$/m);
            if (match)
                resolve(match[1]);
        });
        stream.on('end', () => reject(new Error(`Xvfb gave no display: ${said}`)));
    });
}

const freePort = () => new Promise((resolve) => {
    const probe = createServer().listen(0, '127.0.0.1', () => {
        const { port } = probe.address();
        probe.close(() => resolve(port));
    });
});

async function untilListening(port) {
    for (let tries = 0; tries < 100; ++tries) {
        const ready = await fetch(`http://127.0.0.1:${port}/status`).then((r) => r.ok, () => false);
        if (ready)
            return;
        await new Promise((resolve) => setTimeout(resolve, 50));
    }
    assert.fail(`WebKitWebDriver never listened on port ${port}`);
}

// The window manager makes the window full-screen a moment after it is shown.
async function untilViewport(session, size) {
    for (let tries = 0; tries < 100; ++tries) {
        const [width, height] = await session.executeScript('return [innerWidth, innerHeight]');
        if (width === size.width && height === size.height)
            return;
        await new Promise((resolve) => setTimeout(resolve, 50));
    }
    assert.fail(`WebKit's viewport never became ${size.width} by ${size.height}`);
}

const { Key, Origin } = webdriver;
const webdriverKey = (name) => ({ Control: Key.CONTROL, Shift: Key.SHIFT, Tab: Key.TAB,
                                  Delete: Key.DELETE, Enter: Key.ENTER, Space: Key.SPACE,
                                  Escape: Key.ESCAPE, NumpadDecimal: Key.DECIMAL, Period: '.',
                                  A: 'a', C: 'c' }[name] ?? name);

// What a page's scripts raise and log as errors, noted from when a page has loaded: WebDriver
// tells a driver of neither.
function noteProblems() {
    if (window.testProblems)
        return;
    window.testProblems = [];
    addEventListener('error', (event) => testProblems.push(`script error: ${event.message}`));
    addEventListener('unhandledrejection', (event) => testProblems.push(`script error: ${event.reason}`));
    const logError = console.error;
    console.error = (...args) => {
        testProblems.push(`console: ${args.join(' ')}`);
        logError.apply(console, args);
    };
}

function webkitTab(session, handle, closeTab) {
    const here = () => session.switchTo().window(handle);
    const run = async (fn, ...args) => {
        await here();
        const { value, error } = await session.executeAsyncScript(`
            const done = arguments[arguments.length - 1];
            Promise.resolve().then(() => (${fn}).apply(null, ${JSON.stringify(args)}))
                .then((value) => done({ value: value ?? null }), (error) => done({ error: String(error) }));`);
        if (error)
            throw new Error(error);
        return value;
    };
    const actions = async (build) => {
        await here();
        await build(session.actions({ async: true })).perform();
    };
    const afterLoad = () => run(noteProblems);
    return {
        async goto(url, { early = false } = {}) {
            await here();
            if (!early) {
                await session.get(url);
                return afterLoad();
            }
            // WebDriver's navigation waits for the load event, which a held request holds back.
            await session.executeScript('setTimeout(() => location.assign(arguments[0]))', url);
            await this.until((url) => location.href === url && document.readyState !== 'loading',
                             {}, new URL(url).href);
            await afterLoad();
        },
        async reload() {
            await here();
            await session.navigate().refresh();
            await afterLoad();
        },
        run,
        async byRole(role, name) {
            await here();
            const ids = [];
            for (const element of await session.findElements(webdriver.By.css('[id]'))) {
                // An element outside the accessibility tree (hidden, or a script) has no role.
                const found = await element.getAriaRole().catch((error) => `(${error.message})`);
                if (found === role && (name === undefined || await element.getAccessibleName() === name))
                    ids.push(await element.getAttribute('id'));
            }
            return ids;
        },
        // Polls with a script that returns at once: one that waits could outlive its page.
        async until(fn, { timeout = 15000 } = {}, ...args) {
            const end = Date.now() + timeout;
            for (;;) {
                await here();
                const value = await session.executeScript(
                    `return (${fn}).apply(null, ${JSON.stringify(args)})`).catch(() => undefined);
                if (value)
                    return value;
                if (Date.now() > end)
                    throw new Error(`timed out after ${timeout} ms waiting for ${fn}`);
                await new Promise((resolve) => setTimeout(resolve, 50));
            }
        },
        async click(selector) {
            await here();
            const element = await session.findElement(webdriver.By.css(selector));
            await element.click();
        },
        clickAt: (x, y, count = 1) => actions((a) => {
            a.move({ x: Math.round(x), y: Math.round(y), origin: Origin.VIEWPORT });
            for (let i = 0; i < count; ++i)
                a.press().release();
            return a;
        }),
        mouseMove: (x, y) => actions((a) => a.move({ x: Math.round(x), y: Math.round(y), origin: Origin.VIEWPORT })),
        mouseDown: () => actions((a) => a.press()),
        mouseUp: () => actions((a) => a.release()),
        press: (keys) => actions((a) => {
            const names = keys.split('+').map(webdriverKey);
            for (const name of names)
                a.keyDown(name);
            for (const name of names.reverse())
                a.keyUp(name);
            return a;
        }),
        type: (text) => actions((a) => a.sendKeys(text)),
        focus: (selector) => run((selector) => document.querySelector(selector).focus(), selector),
        title: async () => {
            await here();
            return session.getTitle();
        },
        problems: () => run(() => window.testProblems ?? []),
        requests: () => run(() => [location.href,
                                   ...performance.getEntriesByType('resource').map((entry) => entry.name)]),
        async close() {
            await here();
            await closeTab();
        },
    };
}
