// SPDX-License-Identifier: MIT
// Time to a painted, usable calculator in the browser engine that ENGINE names (chromium, firefox
// or webkit, driven as the page tests drive them: tests/web/engines.mjs), beside a static HTML page
// with the same sixteen elements, the same style sheet and the same places, served side by side
// from one server and loaded in turns, each in a fresh profile (a first visit: no cache, no service
// worker).
// The figure is the time to a window that is painted and takes clicks: the static page's first
// contentful paint; for the calculator the later of that paint and the moment its window takes
// clicks (a key clicked from then on runs, once the program has loaded if not before). After each
// load, "7" and "+" clicked at once must give a total of 7. The calculator's loads also say where
// its time goes: when each file arrives, when the page hands the WebAssembly to the browser, when
// that is compiled and instantiated, and when the program is ready (its window shown, its entry
// open to typing), which the last line sets beside the static page's paint.
// Usage: ENGINE=chromium node bench_web.mjs SITE [ROUNDS]
import { cpSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { closeBrowsers, engine, openTab } from '../../tests/web/engines.mjs';
import { serve } from '../../tests/web/static_server.mjs';

const [site, rounds = '21'] = process.argv.slice(2);

// The static page: the calculator's window as its index.html holds it, with the same style sheet
// and no script; not inert, as nothing would ever make it take clicks.
function staticPage() {
    const window = readFileSync(join(site, 'index.html'), 'utf8').match(/<main[^]*?<\/main>/)[0]
        .replace(' inert', '');
    return `<!DOCTYPE html><html lang="en"><head><script src="bench_marks.js" defer></script><meta charset="utf-8"><title>Addition Calculator</title>
<link rel="stylesheet" href="calculator.css"></head><body>
${window}</body></html>`;
}

// Runs in the page before its own scripts, from a file of its own that the copy's index.html names
// first, deferred as the page's own script is, so that it holds up neither the page's reading nor
// its paint (no driver of every engine can add a script to a page before its own): notes when the WebAssembly is handed over and when it
// is ready, and when the calculator is, without changing what the page does.
function markStart() {
    const marks = (window.benchMarks = {});
    const mark = (name) => { marks[name] ??= performance.now(); };
    // The page may compile the WebAssembly first and instantiate it later, or do both at once.
    for (const name of ['compileStreaming', 'compile', 'instantiateStreaming', 'instantiate']) {
        const original = WebAssembly[name];
        WebAssembly[name] = function (...args) {
            mark('WebAssembly handed over');
            return original.apply(this, args).then((result) => {
                mark(name.startsWith('compile') ? 'WebAssembly compiled' : 'WebAssembly instantiated');
                return result;
            });
        };
    }
    new MutationObserver(() => {
        const window = document.getElementById('frmCalculator');
        const entry = document.getElementById('txtNumbers');
        if (window && !window.inert)
            mark('window takes clicks');
        if (window && !window.hidden && entry && !entry.readOnly)
            mark('calculator ready');
    }).observe(document, { attributes: true, childList: true, subtree: true });
}

async function load(url) {
    const tab = await openTab(url);
    const paint = await tab.run(() => new Promise((resolve) => {
        new PerformanceObserver((list) => {
            const entry = list.getEntries().find((e) => e.name === 'first-contentful-paint');
            if (entry)
                resolve(entry.startTime);
        }).observe({ type: 'paint', buffered: true });
    }));
    const state = () => tab.run(() => [document.getElementById('txtNumbers').value,
                                             document.getElementById('lblTotal').textContent].join('|'));
    if (await state() !== '0|Total: 0')
        throw new Error(`${url} shows ${await state()}`);
    let marks = {};
    if (!url.endsWith('static.html')) {
        await tab.click('#cmd7');
        await tab.click('#cmdAdd');
        await tab.until(() => document.getElementById('lblTotal').textContent === 'Total: 7',
                        { timeout: 10000 });
        if (await state() !== '0|Total: 7')
            throw new Error(`7 + gives ${await state()}`);
        marks = await tab.run(() => {
            const arrived = { 'index.html arrived': performance.getEntriesByType('navigation')[0].responseEnd };
            for (const entry of performance.getEntriesByType('resource'))
                arrived[`${entry.name.split('/').pop()} arrived`] = entry.responseEnd;
            return { ...arrived, ...window.benchMarks };
        });
    }
    await tab.profile.close();
    // A click before the page's script holds it would be lost, so the window is not usable before.
    return { usable: Math.max(paint, marks['window takes clicks'] ?? paint), paint, marks };
}

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

const folder = mkdtempSync(join(tmpdir(), 'bench-web-'));
cpSync(site, folder, { recursive: true });
writeFileSync(join(folder, 'static.html'), staticPage());
writeFileSync(join(folder, 'bench_marks.js'), `(${markStart})();\n`);
const index = join(folder, 'index.html');
writeFileSync(index, readFileSync(index, 'utf8').replace('<head>', '<head><script src="bench_marks.js" defer></script>'));
const server = await serve(folder);
const times = { calculator: [], static: [] };
const phases = [];
try {
    // One of each first, not counted: the server's and the browser's first requests.
    await load(`${server.origin}/`);
    await load(`${server.origin}/static.html`);
    // Each page goes first in every other round, so that neither gains from what the browser
    // still does after the other's load.
    const loadCalculator = async () => {
        const calculator = await load(`${server.origin}/`);
        times.calculator.push(calculator.usable);
        phases.push({ ...calculator.marks, 'first contentful paint': calculator.paint });
    };
    const loadStatic = async () => times.static.push((await load(`${server.origin}/static.html`)).usable);
    for (let i = 0; i < Number(rounds); ++i) {
        for (const loadPage of i % 2 ? [loadStatic, loadCalculator] : [loadCalculator, loadStatic])
            await loadPage();
    }
} finally {
    await closeBrowsers();
    server.close();
    rmSync(folder, { recursive: true });
}

const calculator = median(times.calculator);
const staticPageMs = median(times.static);
const bytes = (file) => readFileSync(join(site, file)).length;
console.log(`${engine}: painted and taking clicks, median of ${rounds} fresh loads each:`);
console.log(`  calculator   ${calculator.toFixed(1)} ms  (min ${Math.min(...times.calculator).toFixed(1)}, max ${Math.max(...times.calculator).toFixed(1)})`);
console.log(`  static page  ${staticPageMs.toFixed(1)} ms  (min ${Math.min(...times.static).toFixed(1)}, max ${Math.max(...times.static).toFixed(1)})`);
console.log(`  ratio        ${(calculator / staticPageMs).toFixed(2)}`);
console.log('the calculator\'s loads, median ms from the start of navigation:');
const names = Object.keys(phases[0]);
const medians = names.map((name) => [name, median(phases.map((p) => p[name]).filter((t) => t !== undefined))]);
for (const [name, ms] of medians.sort((a, b) => a[1] - b[1]))
    console.log(`  ${ms.toFixed(1).padStart(7)}  ${name}`);
console.log(`  program ready / static page's paint  ${(medians.find(([name]) => name === 'calculator ready')[1] / staticPageMs).toFixed(2)}`);
console.log(`program: addition-calculator.js ${bytes('addition-calculator.js')} bytes, .wasm ${bytes('addition-calculator.wasm')} bytes`);
