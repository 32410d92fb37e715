// SPDX-License-Identifier: MIT
// The web page in the browser engine that ENGINE names (engines.mjs), served from 127.0.0.1 as
// `make serve-web` serves it and driven as a user drives it: real clicks and typing, the controls
// checked by the engine's own computed role and accessible name.
//   SITE          the folder that `make web` fills
//   KEY_CASES     tests/key_cases.txt, replayed here
//   TRANSLATIONS  the Linguist sources, for the words expected in German
//   WINDOW_PLACES the native window-places tool: where the design puts each control
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { readFileSync, readdirSync } from 'node:fs';
import { after, before, describe, test } from 'node:test';
import { headersFor } from '../../desktop/web/serve.mjs';
import { engine, openTab } from './engines.mjs';
import { keyCases } from './key_cases.mjs';
import { server, serveThePage } from './served.mjs';

const keyIds = { 0: 'cmd0', 1: 'cmd1', 2: 'cmd2', 3: 'cmd3', 4: 'cmd4', 5: 'cmd5', 6: 'cmd6', 7: 'cmd7',
                 8: 'cmd8', 9: 'cmd9', '+': 'cmdAdd', CC: 'cmdCC', CE: 'cmdCE', Off: 'cmdOff' };
const title = 'Addition Calculator';

serveThePage({ headersFor });


// The calculator in a fresh browser profile of the user's settings. Closing it fails the test on
// any script error, any message of the console's error level (a Content-Security-Policy refusal
// among them) and any request that left the page's own origin.
async function openCalculator({ locale = 'en-US' } = {}) {
    const tab = await openTab(server.origin, { locale });
    const calculator = controls(tab, locale.startsWith('de') ? translationsOf('de') : new Map());
    await calculator.started();
    return {
        ...calculator,
        async close() {
            const problems = await tab.problems();
            const elsewhere = (await tab.requests()).filter((url) => new URL(url).origin !== server.origin
                                                                     && !url.startsWith('data:'));
            await tab.profile.close();
            assert.deepEqual(problems, []);
            assert.deepEqual(elsewhere, [], 'requests to another origin');
        },
    };
}

// The window's controls, in the page's language.
function controls(tab, translations) {
    const words = (english) => translations.get(english) ?? english;
    return {
        tab,
        words,
        press: (caption) => tab.click(`#${keyIds[caption]}`),
        entry: () => tab.run(() => document.getElementById('txtNumbers').value),
        total: () => tab.run(() => document.getElementById('lblTotal').textContent),
        // The error dialog's text while it is open, else null.
        report: () => tab.run(() => document.querySelector('dialog[open]')?.textContent ?? null),
        async dismissReport() {
            await tab.click('dialog[open] button');
            await tab.until(() => !document.querySelector('dialog'));
        },
        // Loads the page afresh: a new start of the calculator.
        async start() {
            await tab.goto(server.origin);
            await this.started();
        },
        // The window paints before the program has loaded; the entry takes typing once it has.
        started: () => tab.until(() => document.getElementById('txtNumbers')?.readOnly === false),
    };
}

async function typeIntoEntry(calculator, text) {
    const { tab } = calculator;
    await tab.click('#txtNumbers');
    await tab.press('Control+A');
    await tab.press('Delete');
    await tab.type(text);
}

const focusedName = (tab) => tab.run(() => document.activeElement.getAttribute('aria-label')
                                       ?? document.activeElement.textContent);

const boxOf = (tab, selector) => tab.run((selector) => {
    const { x, y, width, height } = document.querySelector(selector).getBoundingClientRect();
    return { x, y, width, height };
}, selector);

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

describe('the window', () => {
    test('its controls, by role and name, start as the design has them', async () => {
        const calculator = await openCalculator();
        const { tab } = calculator;
        assert.equal(await tab.title(), title);
        for (const [caption, id] of Object.entries(keyIds))
            assert.deepEqual(await tab.byRole('button', caption), [id], `key ${caption}`);
        assert.deepEqual(await tab.byRole('textbox', 'Entry'), ['txtNumbers']);
        assert.deepEqual(await tab.byRole('status'), ['lblTotal']);
        assert.equal(await calculator.entry(), '0');
        assert.equal(await calculator.total(), 'Total: 0');
        assert.equal(await focusedName(tab), '0');
        assert.equal(await tab.run(() => document.querySelectorAll('script:not([src])').length), 0,
                     'no inline script');

        // Each control where the design puts it, in CSS pixels at 96 dots per inch, all scaled by
        // one factor to fill the viewport: to the pixel, as the browser rounds each edge.
        const window = await boxOf(tab, '#frmCalculator');
        const places = execFileSync(process.env.WINDOW_PLACES, { encoding: 'utf8' }).trim().split('\n');
        const [, , , designedWidth, designedHeight] = places[0].split(' ').map(Number);
        const scale = window.height / designedHeight;
        assert.ok(Math.abs(window.width - designedWidth * scale) <= 1, 'the design\'s proportions');
        assert.ok(Math.abs(window.height - 720) <= 0.5 || Math.abs(window.width - 1280) <= 0.5,
                  `the viewport filled: ${JSON.stringify(window)}`);
        for (const line of places.slice(1)) {
            const [name, ...place] = line.split(' ');
            const box = await boxOf(tab, `#${name}`);
            const found = [box.x - window.x, box.y - window.y, box.width, box.height];
            for (const [i, designed] of place.map(Number).entries())
                assert.ok(Math.abs(found[i] - designed * scale) <= 1, `${name}: ${found} for ${place}`);
        }
        await calculator.close();
    });

    test('Tab walks the keys in the design\'s order and round again', async () => {
        const calculator = await openCalculator();
        const { tab } = calculator;
        const walked = [];
        for (let i = 0; i < 16; ++i) {
            await tab.press('Tab');
            walked.push(await focusedName(tab));
        }
        assert.deepEqual(walked, ['1', '2', '3', '4', '5', '6', '7', '8', '9', '+', 'Entry', 'Off',
                                  'CC', 'CE', '0', '1']);
        await tab.press('Shift+Tab');
        await tab.press('Shift+Tab');
        assert.equal(await focusedName(tab), 'CE');
        await calculator.close();
    });

    test('a key pressed from the keyboard runs as a click does', async () => {
        const calculator = await openCalculator();
        await calculator.tab.focus('#cmd7');
        await calculator.tab.press('Enter');
        await calculator.tab.press('Space');
        assert.equal(await calculator.entry(), '77');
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

    // A case the table marks as not for the page is skipped with the table's reason, as every
    // driver skips it.
    for (const row of keyCases(process.env.KEY_CASES)) {
        test(row.name, { skip: row.notReplayedBy.get('web') ?? false }, async () => {
            // The comma cases run under German settings, which bring German words too.
            const calculator = pages[row.separator];
            await calculator.start();
            for (const step of row.steps) {
                if (step.typed)
                    await typeIntoEntry(calculator, step.text);
                else
                    await calculator.press(step.text);
            }
            if (row.error) {
                const report = await calculator.tab.until(() => document.querySelector('dialog[open]')
                    ?.textContent, { timeout: 5000 }).catch(() => null);
                assert.ok(report?.includes(calculator.words(row.error)), `the report: ${report}`);
                assert.equal(await focusedName(calculator.tab), calculator.words('OK'));
                await calculator.dismissReport();
            } else {
                assert.equal(await calculator.report(), null, 'no report');
            }
            assert.equal(await calculator.entry(), row.entry);
            assert.equal(await calculator.total(), row.total);
        });
    }
});

describe('before the program has loaded', () => {
    test('the window paints at once; keys clicked then run in order once it has; typing is refused',
         async () => {
        // German settings, so that the window's English words in the page's HTML must give way.
        let loadProgram;
        server.holding = { file: 'addition-calculator.wasm',
                           until: new Promise((resolve) => { loadProgram = resolve; }) };
        try {
            const tab = await openTab('about:blank', { locale: 'de-DE' });
            await tab.goto(server.origin, { early: true });
            const calculator = controls(tab, new Map());
            await tab.until(() => document.getElementById('cmd1'));
            for (const caption of ['1', '2', '+', '3'])
                await calculator.press(caption);
            await tab.focus('#txtNumbers');
            await tab.type('9');
            assert.equal(await calculator.entry(), '0', 'nothing runs before the program has loaded');
            assert.equal(await calculator.total(), 'Total: 0');

            loadProgram();
            await tab.until(() => document.getElementById('lblTotal').textContent !== 'Total: 0');
            assert.equal(await calculator.total(), 'Total: 12');
            assert.equal(await calculator.entry(), '3');
            assert.equal(await tab.run(() => document.documentElement.lang), 'de');
            assert.deepEqual(await tab.byRole('textbox', translationsOf('de').get('Entry')), ['txtNumbers']);
            await tab.profile.close();
        } finally {
            server.holding = null;
        }
    });

    test('from a server that does not say the WebAssembly is WebAssembly, it starts all the same',
         async () => {
        server.retyped = { file: 'addition-calculator.wasm', type: 'application/octet-stream' };
        try {
            const calculator = await openCalculator();
            await calculator.press('4');
            await calculator.press('+');
            assert.equal(await calculator.total(), 'Total: 4');
            await calculator.close();
        } finally {
            server.retyped = null;
        }
    });
});

describe('a program that cannot be loaded', () => {
    for (const file of ['addition-calculator.wasm', 'addition-calculator.js']) {
        test(`without ${file} the window takes no clicks, the page says so and tries again`,
             async () => {
            server.dropping = file;
            try {
                const tab = await openTab(server.origin);
                await tab.until(() => !document.getElementById('load-failed').hidden);
                assert.deepEqual(await tab.byRole('alert'), ['load-failed']);
                assert.equal(await tab.run(() => document.getElementById('load-failed').textContent),
                             `${title} could not be loaded. Try again`);
                assert.equal(await tab.run(() => document.getElementById('frmCalculator').inert), true,
                             'a click would wait for a program that never comes');
                assert.equal(await focusedName(tab), 'Try again');

                server.dropping = null;
                await tab.click('#load-failed button');
                const calculator = controls(tab, new Map());
                await calculator.started();
                await calculator.press('4');
                await calculator.press('+');
                assert.equal(await calculator.total(), 'Total: 4');
                assert.equal(await tab.run(() => document.getElementById('load-failed').hidden), true);
                await tab.profile.close();
            } finally {
                server.dropping = null;
            }
        });
    }
});

// Where a control's text stands on screen: cut when the entry scrolls or overflows its box, or
// when the total's text reaches past its box, the window or the page.
const shownWhole = (tab, id) => tab.run((id) => {
    const control = document.getElementById(id);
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
}, id);

describe('the longest number', () => {
    test('a key writes it whole into the entry and the total, and "CE" puts both back', async () => {
        const calculator = await openCalculator();
        const { tab } = calculator;
        const designed = async () => Promise.all(['#txtNumbers', '#lblTotal', '#frmCalculator']
            .map((selector) => boxOf(tab, selector)));
        const asDesigned = await designed();

        await typeIntoEntry(calculator, '-1.23456789012345E+307');
        await calculator.press('1');
        assert.equal(await calculator.entry(), '-1.23456789012345E+308');
        assert.equal(await shownWhole(tab, 'txtNumbers'), 'whole');
        await calculator.press('+');
        assert.equal(await calculator.total(), 'Total: -1.23456789012345E+308');
        assert.equal(await shownWhole(tab, 'lblTotal'), 'whole');

        await calculator.press('CE');
        assert.deepEqual(await designed(), asDesigned);
        await calculator.close();
    });
});

describe('the user\'s place', () => {
    test('under German settings the separator is a comma and the words are German', async () => {
        const calculator = await openCalculator({ locale: 'de-DE' });
        const { tab, words } = calculator;
        assert.notEqual(words('Entry'), 'Entry', 'the German translations are read');
        await typeIntoEntry(calculator, '0,1');
        await calculator.press('+');
        await typeIntoEntry(calculator, '0,2');
        await calculator.press('+');
        assert.equal(await calculator.total(), 'Total: 0,3');
        await typeIntoEntry(calculator, '2,5');
        await calculator.press('4');
        assert.equal(await calculator.entry(), '29');

        await typeIntoEntry(calculator, '2.5');
        await calculator.press('4');
        const report = await calculator.report();
        assert.ok(report?.includes(words('Type mismatch')), report);
        assert.ok(report.includes(words('The entry is not a number, so the total is unchanged.')), report);
        assert.deepEqual(await tab.byRole('dialog', title), ['report']);
        await calculator.dismissReport();
        assert.equal(await calculator.entry(), '2.5');
        assert.equal(await calculator.total(), 'Total: 0,3');

        await calculator.press('Off');
        assert.equal(await tab.run(() => document.getElementById('ended').innerText.split('\n')[0]),
                     words('The calculator has ended.'));
        assert.equal(await tab.run(() => document.querySelector('#ended button').textContent),
                     words('Start again'));
        await calculator.close();
    });

    // The language and region the browser names, else the language alone: Portugal's Portuguese is
    // not Brazil's, so its user reads the words as they are written.
    for (const [locale, language, lang] of [['pt-BR', 'pt_BR', 'pt-BR'], ['de-CH', 'de', 'de'],
                                            ['pt-PT', null, 'en']]) {
        test(`under ${locale} settings the page speaks ${lang}`, async () => {
            const calculator = await openCalculator({ locale });
            const entry = language ? translationsOf(language).get('Entry') : 'Entry';
            assert.equal(await calculator.tab.run(() => document.documentElement.lang), lang);
            assert.deepEqual(await calculator.tab.byRole('textbox', entry), ['txtNumbers']);
            await calculator.close();
        });
    }
});

describe('what a user hears and takes away', () => {
    test('the total is a polite live region, and says the new total with the focus on "+"',
         async () => {
        const calculator = await openCalculator();
        const { tab } = calculator;
        // The engine's own accessibility tree, as a screen reader gets it: where the engine's
        // driver shows it, the region's computed politeness too.
        const live = async () => {
            if (engine !== 'chromium')
                return tab.run(() => document.getElementById('lblTotal').getAttribute('aria-live') ?? 'polite');
            const devTools = await tab.page.createCDPSession();
            const { nodes } = await devTools.send('Accessibility.getFullAXTree');
            await devTools.detach();
            const node = nodes.find((n) => n.role?.value === 'status');
            return node?.properties?.find((p) => p.name === 'live')?.value.value;
        };
        assert.deepEqual(await tab.byRole('status'), ['lblTotal']);
        assert.equal(await live(), 'polite');
        for (const caption of ['1', '2', '+']) {
            await tab.focus(`#${keyIds[caption]}`);
            await tab.press('Space');
        }
        assert.equal(await calculator.total(), 'Total: 12');
        assert.equal(await live(), 'polite');
        assert.equal(await focusedName(tab), '+');
        await calculator.close();
    });

    test('the number a key writes is said politely, from outside the window; typing is not',
         async () => {
        const calculator = await openCalculator();
        const { tab } = calculator;
        const said = () => tab.run(() => document.getElementById('entry-news').textContent);
        assert.deepEqual(await tab.run(() => {
            const news = document.getElementById('entry-news');
            return [news.getAttribute('aria-live'), news.closest('#frmCalculator') === null,
                    document.getElementById('frmCalculator').children.length];
        }), ['polite', true, 16]);
        assert.equal(await said(), '');
        const steps = [['1', '1'], ['2', '12'], ['+', '12'], ['CC', '0'], ['7', '7'], ['CE', '7']];
        for (const [caption, heard] of steps) {
            await calculator.press(caption);
            assert.equal(await said(), heard, `after ${caption}`);
        }
        await typeIntoEntry(calculator, 'abc');
        await calculator.press('1');
        await calculator.dismissReport();
        assert.equal(await said(), '7', 'neither typing nor a key that fails');
        await calculator.close();
    });

    test('the browser selects the total\'s number and copies it alone', async () => {
        const calculator = await openCalculator();
        const { tab } = calculator;
        for (const caption of ['1', '2', '+'])
            await calculator.press(caption);
        // The middle of the number's text, wherever the window's scale puts it.
        const number = await tab.run(() => {
            const text = document.getElementById('lblTotal').firstChild;
            const range = document.createRange();
            range.setStart(text, text.data.lastIndexOf(' ') + 1);
            range.setEnd(text, text.data.length);
            const { x, y, width, height } = range.getBoundingClientRect();
            return { x: x + width / 2, y: y + height / 2 };
        });
        await tab.clickAt(number.x, number.y, 2);
        assert.equal(await tab.run(() => getSelection().toString()), '12');
        await tab.press('Control+C');
        // Pasted where the user would paste it, into a text field of another page's kind.
        await tab.run(() => {
            const field = document.createElement('textarea');
            field.id = 'pasted';
            document.body.prepend(field);
            field.focus();
        });
        await tab.press('Control+V');
        const pasted = await tab.run(() => [...new TextEncoder().encode(document.getElementById('pasted').value)]);
        assert.deepEqual(pasted, [...Buffer.from('12')]);
        await calculator.close();
    });

    // "2", the key, "5" typed into the entry, then "+": the keypad's key as a US keyboard with Num
    // Lock on sends it.
    for (const [locale, key, entry] of [['de-DE', 'NumpadDecimal', '2,5'],
                                        ['de-DE', 'Period', '2.5'],
                                        ['en-US', 'NumpadDecimal', '2.5']]) {
        test(`under ${locale} settings the key ${key} types "${entry.charAt(1)}"`, async () => {
            const calculator = await openCalculator({ locale });
            const { tab } = calculator;
            await typeIntoEntry(calculator, '2');
            await tab.press(key);
            await tab.type('5');
            assert.equal(await calculator.entry(), entry);
            if (entry !== '2.5' || locale === 'en-US') {
                await calculator.press('+');
                assert.equal(await calculator.total(), `Total: ${entry}`);
            }
            await calculator.close();
        });
    }
});

describe('errors', () => {
    test('while the report is open no key runs, whatever sends the click', async () => {
        const calculator = await openCalculator();
        const { tab } = calculator;
        await calculator.press('5');
        await calculator.press('+');
        await typeIntoEntry(calculator, '12abc');
        await calculator.press('+');
        assert.match(await calculator.report() ?? 'no report', /Type mismatch/);
        assert.equal(await focusedName(tab), 'OK');

        // A script's click reaches the key through the modal dialog; the mouse meets the dialog.
        await tab.run(() => document.getElementById('cmdCE').click());
        const ce = await boxOf(tab, '#cmdCE');
        await tab.clickAt(ce.x + ce.width / 2, ce.y + ce.height / 2);
        await tab.press('Escape');
        await tab.until(() => !document.querySelector('dialog'));
        assert.equal(await calculator.entry(), '12abc');
        assert.equal(await calculator.total(), 'Total: 5');

        // And the calculator goes on.
        await calculator.press('CC');
        await calculator.press('3');
        await calculator.press('+');
        assert.equal(await calculator.total(), 'Total: 8');
        await calculator.close();
    });

    test('the report\'s words are set in the window\'s typeface', async () => {
        const calculator = await openCalculator();
        const { tab } = calculator;
        await typeIntoEntry(calculator, 'abc');
        await calculator.press('+');
        await tab.until(() => document.querySelector('dialog[open]'));
        const fonts = await tab.run(() => ['#frmCalculator', 'dialog[open]', 'dialog[open] p',
                                           'dialog[open] button']
            .map((selector) => getComputedStyle(document.querySelector(selector)).fontFamily));
        assert.ok(fonts.every((font) => font === fonts[0]), fonts.join(' | '));
        await calculator.dismissReport();
        await calculator.close();
    });
});

describe('the end', () => {
    test('"Off" ends the calculator, and the page offers to start it again', async () => {
        const calculator = await openCalculator();
        const { tab } = calculator;
        await calculator.press('4');
        await calculator.press('+');
        await calculator.press('Off');
        assert.equal(await tab.run(() => [...document.querySelectorAll('button')]
            .filter((button) => button.checkVisibility()).length), 1, 'one button left');
        assert.equal(await tab.run(() => document.getElementById('ended').innerText.split('\n')[0]),
                     'The calculator has ended.');
        await tab.click('#ended button');
        await calculator.started();
        assert.equal(await calculator.entry(), '0');
        assert.equal(await calculator.total(), 'Total: 0');
        await calculator.close();
    });
});

describe('offline', () => {
    test('after its first visit the page starts and adds with no network', async () => {
        const calculator = await openCalculator();
        const { tab } = calculator;
        await tab.run(() => navigator.serviceWorker.ready.then(() => true));
        server.offline = true;
        try {
            await tab.reload();
            await calculator.started();
            await calculator.press('1');
            await calculator.press('2');
            await calculator.press('+');
            assert.equal(await calculator.total(), 'Total: 12');
        } finally {
            server.offline = false;
        }
        await calculator.close();
    });
});
