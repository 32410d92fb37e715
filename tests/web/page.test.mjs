// SPDX-License-Identifier: MIT
// The web page in Debian's chromium, served from 127.0.0.1 as `make serve-web` serves it and driven
// as a user drives it: real clicks and typing, the controls found by role and accessible name.
//   SITE          the folder that `make web` fills
//   KEY_CASES     tests/key_cases.txt, replayed here
//   TRANSLATIONS  the Linguist sources, for the words expected in German
//   WINDOW_PLACES the native window-places tool: where the design puts each control
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { readFileSync, readdirSync } from 'node:fs';
import { after, before, describe, test } from 'node:test';
import { serve } from '../../desktop/web/serve.mjs';
import { browser, server, serveAndLaunchChromium } from './chromium.mjs';

const keyCaptions = ['0', '1', '2', '3', '4', '5', '6', '7', '8', '9', '+', 'CC', 'CE', 'Off'];
const title = 'Addition Calculator';

serveAndLaunchChromium(serve);


// A page in a fresh browser profile; it fails the test on any script error, any message of the
// console's error level (a Content-Security-Policy refusal among them) and any request that
// leaves the page's own origin.
async function openCalculator({ locale = 'en-US', route } = {}) {
    const context = await browser.newContext({ locale });
    const page = await context.newPage();
    if (route)
        await page.route(...route);
    const problems = [];
    page.on('pageerror', (error) => problems.push(`script error: ${error.message}`));
    page.on('console', (message) => {
        if (message.type() === 'error')
            problems.push(`console: ${message.text()}`);
    });
    context.on('request', (request) => {
        if (new URL(request.url()).origin !== server.origin)
            problems.push(`request to another origin: ${request.url()}`);
    });
    const calculator = controls(page, locale.startsWith('de') ? translationsOf('de') : new Map());
    await calculator.start();
    return {
        page,
        context,
        ...calculator,
        async close() {
            await context.close();
            assert.deepEqual(problems, []);
        },
    };
}

// The controls by role and accessible name, in the page's language.
function controls(page, translations) {
    const words = (english) => translations.get(english) ?? english;
    const key = (caption) => page.getByRole('button', { name: caption, exact: true });
    return {
        words,
        key,
        entry: page.getByRole('textbox', { name: words('Entry') }),
        total: page.getByRole('status'),
        report: page.getByRole('dialog', { name: title }),
        // Loads the page afresh: a new start of the calculator.
        async start() {
            await page.goto(server.origin);
            await this.started();
        },
        // The window paints before the program has loaded; the entry takes typing once it has.
        async started() {
            await page.waitForFunction(() => document.getElementById('txtNumbers')?.readOnly === false);
        },
    };
}

async function typeIntoEntry(calculator, text) {
    await calculator.entry.click();
    await calculator.page.keyboard.press('Control+A');
    await calculator.page.keyboard.press('Delete');
    await calculator.page.keyboard.type(text);
}

async function focusedName(page) {
    return page.evaluate(() => document.activeElement.getAttribute('aria-label')
        ?? document.activeElement.textContent);
}

// The finished translations of one language, English words to translated words.
const translationsOf = (language) => {
    const folder = process.env.TRANSLATIONS;
    const file = readdirSync(folder).find((name) => name.endsWith(`_${language}.ts`));
    const words = new Map();
    const unescape = (text) => text.replace(/&lt;/g, '<').replace(/&gt;/g, '>')
        .replace(/&apos;/g, "'").replace(/&quot;/g, '"').replace(/&amp;/g, '&');
    const messages = readFileSync(`${folder}/${file}`, 'utf8').matchAll(
        /<source>([^<]*)<\/source>\s*<translation>([^<]*)<\/translation>/g);
    for (const [, source, translation] of messages)
        words.set(unescape(source), unescape(translation));
    return words;
};

// tests/key_cases.txt: one case a line, fields separated by "|" (its header says what each holds).
function keyCases() {
    const unquote = (field) => (/^".*"$/.test(field) ? field.slice(1, -1) : field);
    return readFileSync(process.env.KEY_CASES, 'utf8').split('\n')
        .filter((line) => line.trim() !== '' && !line.startsWith('#'))
        .map((line) => {
            const [keys, typed, separator, entry, total, error, notBy] = line.split('|').map((f) => f.trim());
            return {
                line,
                steps: keys.split(/\s+/),
                typed: [...typed.matchAll(/"([^"]*)"/g)].map((match) => match[1]),
                separator,
                entry: unquote(entry),
                total,
                error,
                skipped: (notBy ?? '').split(';').some((reason) => reason.trim().startsWith('web:')),
            };
        })
        .filter((row) => !row.skipped);
}

describe('the window', () => {
    test('its controls, by role and name, start as the design has them', async () => {
        const calculator = await openCalculator();
        const { page } = calculator;
        assert.equal(await page.title(), title);
        for (const caption of keyCaptions)
            assert.ok(await calculator.key(caption).isVisible(), `key ${caption}`);
        assert.equal(await calculator.entry.inputValue(), '0');
        assert.equal(await calculator.total.textContent(), 'Total: 0');
        assert.equal(await focusedName(page), '0');
        assert.equal(await page.locator('script:not([src])').count(), 0, 'no inline script');

        // Each control where the design puts it, in CSS pixels at 96 dots per inch, all scaled by
        // one factor to fill the viewport: to the pixel, as the browser rounds each edge.
        const window = await page.locator('#frmCalculator').boundingBox();
        const places = execFileSync(process.env.WINDOW_PLACES, { encoding: 'utf8' }).trim().split('\n');
        const [, , , designedWidth, designedHeight] = places[0].split(' ').map(Number);
        const scale = window.height / designedHeight;
        assert.ok(Math.abs(window.width - designedWidth * scale) <= 1, 'the design\'s proportions');
        assert.ok(window.height === 720 || window.width === 1280, 'the viewport filled');
        for (const line of places.slice(1)) {
            const [name, ...place] = line.split(' ');
            const box = await page.locator(`#${name}`).boundingBox();
            const found = [box.x - window.x, box.y - window.y, box.width, box.height];
            for (const [i, designed] of place.map(Number).entries())
                assert.ok(Math.abs(found[i] - designed * scale) <= 1, `${name}: ${found} for ${place}`);
        }
        await calculator.close();
    });

    test('Tab walks the keys in the design\'s order and round again', async () => {
        const calculator = await openCalculator();
        const { page } = calculator;
        const walked = [];
        for (let i = 0; i < 16; ++i) {
            await page.keyboard.press('Tab');
            walked.push(await focusedName(page));
        }
        assert.deepEqual(walked, ['1', '2', '3', '4', '5', '6', '7', '8', '9', '+', 'Entry', 'Off',
                                  'CC', 'CE', '0', '1']);
        await page.keyboard.press('Shift+Tab');
        await page.keyboard.press('Shift+Tab');
        assert.equal(await focusedName(page), 'CE');
        await calculator.close();
    });

    test('a key pressed from the keyboard runs as a click does', async () => {
        const calculator = await openCalculator();
        await calculator.key('7').focus();
        await calculator.page.keyboard.press('Enter');
        await calculator.page.keyboard.press('Space');
        assert.equal(await calculator.entry.inputValue(), '77');
        await calculator.close();
    });
});

// Each case from a fresh start of the calculator, on one page for each of the two settings.
describe('the key cases', () => {
    const pages = {};
    before(async () => {
        pages['.'] = await openCalculator();
        pages[','] = await openCalculator({ locale: 'de-DE' });
    });
    after(async () => {
        await pages['.']?.close();
        await pages[',']?.close();
    });

    for (const row of keyCases()) {
        test(row.line.replace(/\s+/g, ' '), async () => {
            // The comma cases run under German settings, which bring German words too.
            const calculator = pages[row.separator];
            await calculator.start();
            const typed = [...row.typed];
            for (const step of row.steps) {
                if (step === 'type')
                    await typeIntoEntry(calculator, typed.shift());
                else
                    await calculator.key(step).click();
            }
            if (row.error) {
                assert.ok((await calculator.report.textContent()).includes(calculator.words(row.error)));
                await calculator.report.getByRole('button', { name: calculator.words('OK') }).click();
                await calculator.report.waitFor({ state: 'detached' });
            } else {
                assert.equal(await calculator.report.count(), 0, 'no report');
            }
            assert.equal(await calculator.entry.inputValue(), row.entry);
            assert.equal(await calculator.total.textContent(), row.total);
        });
    }
});

describe('before the program has loaded', () => {
    test('the window paints at once; keys clicked then run in order once it has; typing is refused',
         async () => {
        // German settings, so that the window's English words in the page's HTML must give way.
        const context = await browser.newContext({ locale: 'de-DE' });
        const page = await context.newPage();
        let loadProgram;
        const programHeld = new Promise((resolve) => { loadProgram = resolve; });
        await page.route('**/addition-calculator.wasm', async (route) => {
            await programHeld;
            await route.continue();
        });
        await page.goto(server.origin, { waitUntil: 'commit' });
        const calculator = controls(page, new Map());
        const entry = page.locator('#txtNumbers');
        await calculator.key('1').click();
        await calculator.key('2').click();
        await calculator.key('+').click();
        await calculator.key('3').click();
        await entry.press('9');
        assert.equal(await entry.inputValue(), '0', 'nothing runs before the program has loaded');
        assert.equal(await calculator.total.textContent(), 'Total: 0');

        loadProgram();
        await page.waitForFunction(() => document.getElementById('lblTotal').textContent !== 'Total: 0');
        assert.equal(await calculator.total.textContent(), 'Total: 12');
        assert.equal(await entry.inputValue(), '3');
        assert.equal(await page.evaluate(() => document.documentElement.lang), 'de');
        assert.equal(await page.getByRole('textbox', { name: translationsOf('de').get('Entry') }).count(), 1);
        await context.close();
    });

    test('from a server that does not say the WebAssembly is WebAssembly, it starts all the same',
         async () => {
        const calculator = await openCalculator({
            route: ['**/addition-calculator.wasm', async (route) => {
                const response = await route.fetch();
                await route.fulfill({ response, headers: { 'content-type': 'application/octet-stream' } });
            }],
        });
        await calculator.key('4').click();
        await calculator.key('+').click();
        assert.equal(await calculator.total.textContent(), 'Total: 4');
        await calculator.close();
    });
});

describe('a program that cannot be loaded', () => {
    for (const file of ['addition-calculator.wasm', 'addition-calculator.js']) {
        test(`without ${file} the window takes no clicks, the page says so and tries again`,
             async () => {
            const context = await browser.newContext();
            const page = await context.newPage();
            await page.route(`**/${file}`, (route) => route.abort());
            await page.goto(server.origin);
            const note = page.getByRole('alert');
            await note.waitFor();
            assert.equal(await note.textContent(), `${title} could not be loaded. Try again`);
            assert.equal(await page.locator('#frmCalculator').evaluate((window) => window.inert), true,
                         'a click would wait for a program that never comes');
            const again = page.getByRole('button', { name: 'Try again' });
            assert.equal(await focusedName(page), 'Try again');

            await page.unroute(`**/${file}`);
            await again.click();
            const calculator = controls(page, new Map());
            await calculator.started();
            await calculator.key('4').click();
            await calculator.key('+').click();
            assert.equal(await calculator.total.textContent(), 'Total: 4');
            assert.equal(await note.count(), 0);
            await context.close();
        });
    }
});

// Where a control's text stands on screen: cut when the entry scrolls or overflows its box, or
// when the total's text reaches past its box, the window or the page.
async function shownWhole(locator) {
    return locator.evaluate((control) => {
        const box = control.getBoundingClientRect();
        const window = control.parentElement.getBoundingClientRect();
        let ink = box;
        if (control instanceof HTMLInputElement) {
            if (control.scrollWidth > control.clientWidth || control.scrollLeft !== 0)
                return `the entry scrolls: ${control.scrollWidth} wide in ${control.clientWidth}`;
        } else {
            const range = document.createRange();
            range.selectNodeContents(control);
            ink = range.getBoundingClientRect();
        }
        const within = (inner, outer) => inner.left >= outer.left - 0.5 && inner.right <= outer.right + 0.5;
        if (!within(ink, box) || !within(box, window) || ink.left < 0)
            return `${control.id}: text from ${ink.left} to ${ink.right}, box from ${box.left} `
                + `to ${box.right}, window from ${window.left} to ${window.right}`;
        return 'whole';
    });
}

describe('the longest number', () => {
    test('a key writes it whole into the entry and the total, and "CE" puts both back', async () => {
        const calculator = await openCalculator();
        const { page } = calculator;
        const designed = async () => [await calculator.entry.boundingBox(),
                                      await calculator.total.boundingBox(),
                                      await page.locator('#frmCalculator').boundingBox()];
        const asDesigned = await designed();

        await typeIntoEntry(calculator, '-1.23456789012345E+307');
        await calculator.key('1').click();
        assert.equal(await calculator.entry.inputValue(), '-1.23456789012345E+308');
        assert.equal(await shownWhole(calculator.entry), 'whole');
        await calculator.key('+').click();
        assert.equal(await calculator.total.textContent(), 'Total: -1.23456789012345E+308');
        assert.equal(await shownWhole(calculator.total), 'whole');

        await calculator.key('CE').click();
        assert.deepEqual(await designed(), asDesigned);
        await calculator.close();
    });
});

describe('the user\'s place', () => {
    test('under German settings the separator is a comma and the words are German', async () => {
        const calculator = await openCalculator({ locale: 'de-DE' });
        const { words } = calculator;
        assert.notEqual(words('Entry'), 'Entry', 'the German translations are read');
        await typeIntoEntry(calculator, '0,1');
        await calculator.key('+').click();
        await typeIntoEntry(calculator, '0,2');
        await calculator.key('+').click();
        assert.equal(await calculator.total.textContent(), 'Total: 0,3');
        await typeIntoEntry(calculator, '2,5');
        await calculator.key('4').click();
        assert.equal(await calculator.entry.inputValue(), '29');

        await typeIntoEntry(calculator, '2.5');
        await calculator.key('4').click();
        const report = await calculator.report.textContent();
        assert.ok(report.includes(words('Type mismatch')), report);
        assert.ok(report.includes(words('The entry is not a number, so the total is unchanged.')),
                  report);
        await calculator.report.getByRole('button', { name: words('OK') }).click();
        assert.equal(await calculator.entry.inputValue(), '2.5');
        assert.equal(await calculator.total.textContent(), 'Total: 0,3');

        await calculator.key('Off').click();
        assert.ok(await calculator.page.getByText(words('The calculator has ended.')).isVisible());
        assert.ok(await calculator.page.getByRole('button', { name: words('Start again') }).isVisible());
        await calculator.close();
    });

    // The language and region the browser names, else the language alone: Portugal's Portuguese is
    // not Brazil's, so its user reads the words as they are written.
    for (const [locale, language, lang] of [['pt-BR', 'pt_BR', 'pt-BR'], ['de-CH', 'de', 'de'],
                                            ['pt-PT', null, 'en']]) {
        test(`under ${locale} settings the page speaks ${lang}`, async () => {
            const calculator = await openCalculator({ locale });
            const entry = language ? translationsOf(language).get('Entry') : 'Entry';
            assert.equal(await calculator.page.evaluate(() => document.documentElement.lang), lang);
            assert.equal(await calculator.page.getByRole('textbox', { name: entry, exact: true }).count(), 1);
            await calculator.close();
        });
    }
});

describe('what a user hears and takes away', () => {
    test('the total is a polite live region, and says the new total with the focus on "+"',
         async () => {
        const calculator = await openCalculator();
        const { page, context } = calculator;
        // Chromium's own accessibility tree, as a screen reader gets it.
        const cdp = await context.newCDPSession(page);
        const status = async () => {
            const { nodes } = await cdp.send('Accessibility.getFullAXTree');
            const node = nodes.find((n) => n.role?.value === 'status');
            const property = (name) => node?.properties?.find((p) => p.name === name)?.value.value;
            return { live: property('live'), text: await calculator.total.textContent() };
        };
        assert.deepEqual(await status(), { live: 'polite', text: 'Total: 0' });
        for (const caption of ['1', '2', '+']) {
            await calculator.key(caption).focus();
            await page.keyboard.press('Space');
        }
        assert.deepEqual(await status(), { live: 'polite', text: 'Total: 12' });
        assert.equal(await focusedName(page), '+');
        await calculator.close();
    });

    test('the browser selects the total\'s number and copies it alone', async () => {
        const calculator = await openCalculator();
        const { page, context } = calculator;
        await context.grantPermissions(['clipboard-read', 'clipboard-write']);
        for (const caption of ['1', '2', '+'])
            await calculator.key(caption).click();
        // The middle of the number's text, wherever the window's scale puts it.
        const number = await calculator.total.evaluate((total) => {
            const text = total.firstChild;
            const range = document.createRange();
            range.setStart(text, text.data.lastIndexOf(' ') + 1);
            range.setEnd(text, text.data.length);
            const { x, y, width, height } = range.getBoundingClientRect();
            return { x: x + width / 2, y: y + height / 2 };
        });
        await page.mouse.dblclick(number.x, number.y);
        assert.equal(await page.evaluate(() => getSelection().toString()), '12');
        await page.keyboard.press('Control+C');
        const copied = await page.evaluate(async () =>
            [...new TextEncoder().encode(await navigator.clipboard.readText())]);
        assert.deepEqual(copied, [...Buffer.from('12')]);
        await calculator.close();
    });

    // "2", the key, "5" typed into the entry, then "+". The keypad's key is sent as a US keyboard
    // with Num Lock on sends it (playwright's own keyboard has Num Lock off).
    const pressKey = async (page, code) => {
        if (code !== 'NumpadDecimal')
            return page.keyboard.press(code);
        const cdp = await page.context().newCDPSession(page);
        const key = { code, key: '.', windowsVirtualKeyCode: 110, location: 3 };
        await cdp.send('Input.dispatchKeyEvent', { type: 'keyDown', text: '.', ...key });
        await cdp.send('Input.dispatchKeyEvent', { type: 'keyUp', ...key });
    };
    for (const [locale, code, entry] of [['de-DE', 'NumpadDecimal', '2,5'],
                                         ['de-DE', 'Period', '2.5'],
                                         ['en-US', 'NumpadDecimal', '2.5']]) {
        test(`under ${locale} settings the key ${code} types "${entry.charAt(1)}"`, async () => {
            const calculator = await openCalculator({ locale });
            const { page } = calculator;
            await typeIntoEntry(calculator, '2');
            await pressKey(page, code);
            await page.keyboard.type('5');
            assert.equal(await calculator.entry.inputValue(), entry);
            if (entry !== '2.5' || locale === 'en-US') {
                await calculator.key('+').click();
                assert.equal(await calculator.total.textContent(), `Total: ${entry}`);
            }
            await calculator.close();
        });
    }
});

describe('errors', () => {
    test('while the report is open no key runs, whatever sends the click', async () => {
        const calculator = await openCalculator();
        const { page } = calculator;
        await calculator.key('5').click();
        await calculator.key('+').click();
        await typeIntoEntry(calculator, '12abc');
        await calculator.key('+').click();
        assert.match(await calculator.report.textContent(), /Type mismatch/);
        assert.equal(await focusedName(page), 'OK');

        // A script's click reaches the key through the modal dialog; the mouse meets the dialog.
        await page.evaluate(() => document.getElementById('cmdCE').click());
        const ce = await page.locator('#cmdCE').boundingBox();
        await page.mouse.click(ce.x + ce.width / 2, ce.y + ce.height / 2);
        await page.keyboard.press('Escape');
        await calculator.report.waitFor({ state: 'detached' });
        assert.equal(await calculator.entry.inputValue(), '12abc');
        assert.equal(await calculator.total.textContent(), 'Total: 5');

        // And the calculator goes on.
        await calculator.key('CC').click();
        await calculator.key('3').click();
        await calculator.key('+').click();
        assert.equal(await calculator.total.textContent(), 'Total: 8');
        await calculator.close();
    });
});

describe('the end', () => {
    test('"Off" ends the calculator, and the page offers to start it again', async () => {
        const calculator = await openCalculator();
        const { page } = calculator;
        await calculator.key('4').click();
        await calculator.key('+').click();
        await calculator.key('Off').click();
        assert.equal(await page.getByRole('button').count(), 1);
        assert.ok(await page.getByText('The calculator has ended.').isVisible());
        await page.getByRole('button', { name: 'Start again' }).click();
        await calculator.started();
        assert.equal(await calculator.entry.inputValue(), '0');
        assert.equal(await calculator.total.textContent(), 'Total: 0');
        await calculator.close();
    });
});

describe('offline', () => {
    test('after its first visit the page starts and adds with no network', async () => {
        const calculator = await openCalculator();
        const { page, context } = calculator;
        await page.evaluate(() => navigator.serviceWorker.ready);
        await context.setOffline(true);
        await page.reload();
        await calculator.started();
        await calculator.key('1').click();
        await calculator.key('2').click();
        await calculator.key('+').click();
        assert.equal(await calculator.total.textContent(), 'Total: 12');
        await context.setOffline(false);
        await calculator.close();
    });
});
