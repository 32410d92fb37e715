// SPDX-License-Identifier: MIT
// How the page updates, in the browser engine that ENGINE names (engines.mjs), served as a plain
// static server serves it (no Cache-Control; the browser keeps a file as long as its Last-Modified
// suggests). The network's faults are the test server's (static_server.mjs). Each test makes
// two builds of the page from the one `make web` built, every file of each marked with the build's
// name, and checks which build every file that ran came from:
//   SITE             the folder that `make web` fills
//   PRECACHE         the build's tool that writes a folder's service worker for its bytes
//   PROJECT_VERSION  the version the build writes into its files
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { cpSync, mkdtempSync, readFileSync, readdirSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, describe, test } from 'node:test';
import { engine, newProfile } from './engines.mjs';
import { server, serveThePage } from './served.mjs';

const monthAgo = 30 * 24 * 3600 * 1000;
const version = process.env.PROJECT_VERSION;
const nextVersion = version.replace(/\d+$/, (last) => String(Number(last) + 1));
const folders = [];
serveThePage();

after(() => {
    for (const folder of folders)
        rmSync(folder, { recursive: true, force: true });
});

// A WebAssembly custom section "build" holding the build's name: the module stays valid.
function buildSection(name) {
    const bytes = Buffer.concat([Buffer.from([5]), Buffer.from('build'), Buffer.from(name)]);
    return Buffer.concat([Buffer.from([0, bytes.length]), bytes]);
}

// The page as a build of the given version makes it, named in each of its files; made once, as
// writing a service worker takes seconds.
const builds = new Map();
function build(name, atVersion) {
    const key = `${name} ${atVersion}`;
    if (!builds.has(key))
        builds.set(key, newBuild(name, atVersion));
    return builds.get(key);
}

function newBuild(name, atVersion) {
    const folder = mkdtempSync(join(tmpdir(), `page-${name}-`));
    folders.push(folder);
    cpSync(process.env.SITE, folder, { recursive: true });
    for (const file of readdirSync(folder)) {
        const path = join(folder, file);
        const bytes = readFileSync(path);
        const at = (from) => bytes.indexOf(version, from);
        for (let i = at(0); i >= 0; i = at(i + version.length))
            bytes.write(atVersion, i, 'latin1');
        // The page's own script runs before the WebAssembly is compiled: it notes that build too.
        const before = file === 'page_start.js' ? `(${noteWebAssemblyBuild})();\n` : '';
        const mark = {
            'index.html': `<!-- build ${name} -->\n`,
            'calculator.css': `\n:root { --build: "${name}"; }\n`,
            'page_start.js': `\n(self.builds ??= {})['page_start.js'] = '${name}';\n`,
            'addition-calculator.js': `\n(self.builds ??= {})['addition-calculator.js'] = '${name}';\n`,
            'addition-calculator.wasm': buildSection(name),
        }[file] ?? '';
        writeFileSync(path, Buffer.concat([Buffer.from(before), bytes, Buffer.from(mark)]));
    }
    if (process.env.PRECACHE)
        execFileSync('node', [process.env.PRECACHE, folder, 'service-worker.js'], { stdio: 'ignore' });
    return folder;
}

// Notes the build of the WebAssembly the page compiles, from whichever build that came.
function noteWebAssemblyBuild() {
    for (const name of ['compile', 'compileStreaming', 'instantiate', 'instantiateStreaming']) {
        const original = WebAssembly[name];
        WebAssembly[name] = function (...args) {
            return original.apply(this, args).then((result) => {
                const module = result instanceof WebAssembly.Module ? result : result.module;
                const [section] = module ? WebAssembly.Module.customSections(module, 'build') : [];
                if (section)
                    (self.builds ??= {})['addition-calculator.wasm'] = new TextDecoder().decode(section);
                return result;
            });
        };
    }
}

// Fails after the given time what has not settled by then.
async function within(timeout, promise, what) {
    let timer;
    const late = new Promise((resolve, reject) => {
        timer = setTimeout(() => reject(new Error(`${what}: not within ${timeout} ms`)), timeout);
    });
    try {
        return await Promise.race([promise, late]);
    } finally {
        clearTimeout(timer);
    }
}

// A start of the calculator in a new tab; resolves to the tab once its program runs, with the
// build each of its files came from and the total "4" "+" gives.
async function start(profile, { timeout = 15000 } = {}) {
    const tab = await profile.newTab();
    await within(timeout, tab.goto(server.origin), `loading ${server.origin}`);
    return ranIn(tab, timeout);
}

async function ranIn(tab, timeout = 15000) {
    await tab.until(() => document.getElementById('txtNumbers')?.readOnly === false
                          || !document.getElementById('load-failed').hidden,
                    { timeout });
    const builds = await tab.run(() => {
        const comments = document.createTreeWalker(document, NodeFilter.SHOW_COMMENT);
        let html;
        while (comments.nextNode())
            html = comments.currentNode.data.match(/build (\w+)/)?.[1] ?? html;
        const css = getComputedStyle(document.documentElement).getPropertyValue('--build');
        return { 'index.html': html, 'calculator.css': css.replace(/"/g, ''), ...self.builds };
    });
    let total = 'could not be loaded';
    if (await tab.run(() => document.getElementById('load-failed').hidden)) {
        await tab.click('#cmdCE');
        await tab.click('#cmd4');
        await tab.click('#cmdAdd');
        total = await totalOf(tab);
    }
    return { tab, builds, total };
}

const totalOf = (tab) => tab.run(() => document.getElementById('lblTotal').textContent);

// Every file of one build, and a calculator that adds.
function assertOneBuild({ builds, total }, name) {
    const files = ['index.html', 'calculator.css', 'page_start.js', 'addition-calculator.js',
                   'addition-calculator.wasm'];
    const expected = Object.fromEntries(files.map((file) => [file, name ?? builds['index.html']]));
    assert.deepEqual(builds, expected);
    assert.equal(total, 'Total: 4');
}

// Asks the browser to look for a new service worker now, and waits until one is installed and
// waiting, has taken over, or has failed.
async function lookForUpdate(tab) {
    return tab.run(async () => {
        const registration = await navigator.serviceWorker.getRegistration();
        await registration.update().catch(() => {});
        // The browser may have found it already, as it looks at every start.
        const worker = registration.installing ?? registration.waiting;
        if (!worker)
            return 'none';
        await new Promise((resolve) => {
            const settled = () => {
                if (['activated', 'redundant'].includes(worker.state)
                    || (worker.state === 'installed' && registration.waiting === worker))
                    resolve();
            };
            worker.addEventListener('statechange', settled);
            settled();
        });
        return worker.state;
    });
}

// A first visit, then a second start that the service worker answers.
async function visited(profile) {
    const first = await start(profile);
    await first.tab.run(async () => {
        await navigator.serviceWorker.ready;
    });
    await first.tab.close();
    const second = await start(profile);
    assert.ok(await second.tab.run(() => navigator.serviceWorker.controller !== null));
    return second;
}

function serveAnew(folder, { age = 0 } = {}) {
    Object.assign(server, { folder, age, hang: false, offline: false, dropping: null });
}

// Known faults, open: served with no Cache-Control, these engines take files that the browser still
// holds in memory from the old build instead of asking the new service worker, so one load mixes
// two builds (Firefox the style sheet; WebKit the page and its scripts, and the program's script
// preloaded by page_start.js even under no-cache). Each such test still runs and reports here.
const mixesBuilds = {
    firefox: 'Firefox reuses the old build\'s style sheet from memory past the new service worker',
    webkit: 'WebKit reuses the old build\'s page and scripts from memory past the new service worker',
};

describe('an update', () => {
    test('of files a month old runs one build in every load, the new one from the next start on, '
         + 'offline too', { todo: mixesBuilds[engine] }, async () => {
        serveAnew(build('one', version), { age: monthAgo });
        const profile = await newProfile();
        const { tab } = await visited(profile);
        await tab.click('#cmd1');

        serveAnew(build('two', nextVersion), { age: monthAgo });
        await lookForUpdate(tab);
        // Mid-sum, the calculator goes on as it was.
        await tab.click('#cmdAdd');
        assert.equal(await totalOf(tab), 'Total: 5');
        await tab.reload();
        assertOneBuild(await ranIn(tab));

        await tab.close();
        const next = await start(profile);
        assertOneBuild(next, 'two');
        await next.tab.close();
        server.offline = true;
        assertOneBuild(await start(profile), 'two');
        await profile.close();
    });

    test('whose program\'s requests are dropped keeps one build whole, online and offline',
         async () => {
        serveAnew(build('one', version));
        const profile = await newProfile();
        const { tab } = await visited(profile);

        serveAnew(build('two', nextVersion));
        // Every request for the program's WebAssembly fails while the tab reloads and the browser
        // looks for a new version, so the page's own second try fails too.
        server.dropping = 'addition-calculator.wasm';
        await tab.reload();
        assertOneBuild(await ranIn(tab));
        await lookForUpdate(tab);
        server.dropping = null;
        await tab.close();
        const next = await start(profile);
        assertOneBuild(next);
        await next.tab.close();
        server.offline = true;
        assertOneBuild(await start(profile));
        await profile.close();
    });

    test('with new bytes under the same version reaches a returning user at the next start',
         { todo: mixesBuilds[engine] }, async () => {
        serveAnew(build('one', version), { age: monthAgo });
        const profile = await newProfile();
        const { tab } = await visited(profile);
        await tab.close();

        serveAnew(build('two', version));
        const next = await start(profile);
        assertOneBuild(next);
        assert.equal(await lookForUpdate(next.tab), 'installed');
        await next.tab.close();
        assertOneBuild(await start(profile), 'two');
        await profile.close();
    });
});

describe('a server that takes requests and never answers', () => {
    test('the kept page starts within seconds all the same', async () => {
        serveAnew(build('one', version));
        const profile = await newProfile();
        const { tab } = await visited(profile);
        await tab.close();

        server.hang = true;
        try {
            // A kept page starts in a fraction of a second; the margin is for a busy machine.
            assertOneBuild(await start(profile, { timeout: 8000 }), 'one');
        } finally {
            server.hang = false;
            server.closeAllConnections();
            await profile.close();
        }
    });
});
