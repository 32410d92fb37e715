// SPDX-License-Identifier: MIT
// Time to a painted, usable calculator in headless chromium, beside a static HTML page with the
// same sixteen elements, the same style sheet and the same places, served side by side from one
// server and loaded in turns, each in a fresh profile (a first visit: no cache, no service worker).
// The page's first contentful paint comes when the program shows the window, after Form_Load has
// run, so it is the moment the calculator is usable.
// Usage: node bench_web.mjs SITE WINDOW_PLACES [ROUNDS]
import { execFileSync } from 'node:child_process';
import { cpSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { chromium } from '../../tests/web/node_modules/playwright-core/index.mjs';
import { serve } from '../../tests/web/static_server.mjs';

const [site, windowPlaces, rounds = '21'] = process.argv.slice(2);

// The static page: the design's controls as markup, placed by window-places.
function staticPage() {
    const captions = { cmdAdd: '+', cmdCC: 'CC', cmdCE: 'CE', cmdOff: 'Off' };
    const [window, ...controls] = execFileSync(windowPlaces, { encoding: 'utf8' }).trim().split('\n')
        .map((line) => line.split(' '));
    const place = ([, left, top, width, height]) =>
        `left:${left}px;top:${top}px;width:${width}px;height:${height}px`;
    const digits = 'font:bold 13.5pt "MS Sans Serif",sans-serif';
    const markup = controls.map((control) => {
        const [name] = control;
        if (name === 'txtNumbers')
            return `<input id="${name}" aria-label="Entry" value="0" style="${place(control)}">`;
        if (name === 'lblTotal')
            return `<output id="${name}" style="${place(control)}">Total: 0</output>`;
        const caption = captions[name] ?? name.slice(3);
        const font = name === 'cmdAdd' ? ';font:13.5pt "MS Sans Serif",sans-serif'
                   : captions[name] ? '' : `;${digits}`;
        return `<button type="button" id="${name}" style="${place(control)}${font}">${caption}</button>`;
    });
    return `<!DOCTYPE html><html lang="en"><head><meta charset="utf-8"><title>Addition Calculator</title>
<link rel="stylesheet" href="calculator.css"></head><body>
<main id="frmCalculator" style="width:${window[3]}px;height:${window[4]}px;font:8.25pt &quot;MS Sans Serif&quot;,sans-serif">
${markup.join('\n')}</main></body></html>`;
}

async function firstPaint(browser, url) {
    const context = await browser.newContext();
    const page = await context.newPage();
    await page.goto(url);
    const ms = await page.evaluate(() => new Promise((resolve) => {
        new PerformanceObserver((list) => {
            const paint = list.getEntries().find((entry) => entry.name === 'first-contentful-paint');
            if (paint)
                resolve(paint.startTime);
        }).observe({ type: 'paint', buffered: true });
    }));
    // The calculator must be usable at that paint: the entry and total written by Form_Load.
    const state = await page.evaluate(() => [document.getElementById('txtNumbers').value,
                                             document.getElementById('lblTotal').textContent]);
    if (state.join('|') !== '0|Total: 0')
        throw new Error(`${url} shows ${state}`);
    await context.close();
    return ms;
}

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

const folder = mkdtempSync(join(tmpdir(), 'bench-web-'));
cpSync(site, folder, { recursive: true });
writeFileSync(join(folder, 'static.html'), staticPage());
const server = await serve(folder);
const browser = await chromium.launch({
    executablePath: '/usr/bin/chromium',
    args: process.getuid() === 0 ? ['--no-sandbox'] : [],
});
const times = { calculator: [], static: [] };
try {
    // One of each first, not counted: the server's and the browser's first requests.
    await firstPaint(browser, `${server.origin}/`);
    await firstPaint(browser, `${server.origin}/static.html`);
    for (let i = 0; i < Number(rounds); ++i) {
        times.calculator.push(await firstPaint(browser, `${server.origin}/`));
        times.static.push(await firstPaint(browser, `${server.origin}/static.html`));
    }
} finally {
    await browser.close();
    server.close();
    rmSync(folder, { recursive: true });
}

const calculator = median(times.calculator);
const staticPageMs = median(times.static);
const bytes = (file) => readFileSync(join(site, file)).length;
console.log(`first contentful paint, median of ${rounds} fresh loads each:`);
console.log(`  calculator   ${calculator.toFixed(1)} ms  (min ${Math.min(...times.calculator).toFixed(1)}, max ${Math.max(...times.calculator).toFixed(1)})`);
console.log(`  static page  ${staticPageMs.toFixed(1)} ms  (min ${Math.min(...times.static).toFixed(1)}, max ${Math.max(...times.static).toFixed(1)})`);
console.log(`  ratio        ${(calculator / staticPageMs).toFixed(2)}`);
console.log(`program: addition-calculator.js ${bytes('addition-calculator.js')} bytes, .wasm ${bytes('addition-calculator.wasm')} bytes`);
