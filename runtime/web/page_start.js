// SPDX-License-Identifier: MIT
// The page's one script of its own, run as soon as the page's HTML is read. The window is in that
// HTML and paints before the program has loaded; this script lets the program's start overlap
// that time and the arrival of its files, and then starts the program, whose emscripten script
// finds this Module and keeps it. The page asks for it at high priority: a deferred script is
// otherwise fetched after everything else, and the window takes clicks only once it has run.

// In a block, so that its names stay out of the program's script: they share Module alone.
{
    // The page names what this script looks for, in data attributes on its element: the program's
    // files, the window and its adding key, the note for a program that cannot load, and the
    // service worker (desktop/web/index.html.in).
    const page = document.currentScript.dataset;

    // The program's files are asked for from here rather than by preloads in the page's head:
    // there they came before this script and the window's first paint waited for them.
    // The WebAssembly compiles as it arrives, while the program's script is still on its way,
    // rather than once that script has run; the script only instantiates it
    // (Module.instantiateWasm). Streaming needs the server to send it as application/wasm; from
    // another server it compiles from its bytes.
    const wasmFile = page.webassembly;
    const programFile = page.program;
    const preload = document.createElement('link');
    Object.assign(preload, { rel: 'preload', as: 'script', href: programFile });
    document.head.append(preload);
    const compiledProgram = WebAssembly.compileStreaming(fetch(wasmFile)).catch(
        () => fetch(wasmFile).then((response) => response.arrayBuffer()).then(WebAssembly.compile));

    // The first look at the browser's locale data takes tens of milliseconds, so it is taken once
    // the window has painted, while the program is still loading, and kept.
    let separator;
    const decimalSeparator = () => {
        separator ??= new Intl.NumberFormat().formatToParts(1.5)
            .find((part) => part.type === 'decimal')?.value ?? '';
        return separator;
    };
    requestAnimationFrame(() => setTimeout(decimalSeparator));

    // The window's entry and total are its one <input> and its one <output> (window_markup.cpp).
    const window_ = document.getElementById(page.window);
    const entry = window_.querySelector('input');
    const total = window_.querySelector('output');

    // A tab the browser discarded in the background comes back with the entry and the total it
    // had: they are kept for the tab each time it is hidden, and read back only when the browser
    // says it has brought a discarded tab back; a reload or a new start begins at 0. A tab is
    // discarded only while hidden, so what it keeps is always from its last hiding. Storage is not
    // touched otherwise before the first paint: its first use can wait on the browser. A window
    // that has ended has left the page, and keeps nothing.
    const keptFor = 'calculator';
    const kept = document.wasDiscarded ? JSON.parse(sessionStorage.getItem(keptFor)) : null;
    addEventListener('visibilitychange', () => {
        if (document.visibilityState !== 'hidden')
            return;
        if (window_.isConnected && !entry.readOnly) {
            // The number is the caption's last word, as Copy takes it (caption_number.h).
            const number = total.textContent.split(' ').at(-1);
            sessionStorage.setItem(keptFor, JSON.stringify({ entry: entry.value, total: number }));
        } else {
            sessionStorage.removeItem(keptFor);
        }
    });

    // A key clicked before the program has shown the window waits here, and runs in the order
    // clicked once it has (page_events.js), after the kept total is added back in.
    var Module = {
        waitingKeys: [],
        pressKey(name) {
            this.waitingKeys.push(name);
        },
        resume() {
            if (!kept)
                return;
            entry.value = kept.total;
            this.click(page.addingKey);
            entry.value = kept.entry;
        },
        decimalSeparator,
        instantiateWasm(imports, receiveInstance) {
            compiledProgram.then((program) => WebAssembly.instantiate(program, imports))
                .then((instance) => receiveInstance(instance))
                .catch((error) => loadFailed(`${wasmFile}: ${error}`));
            return {};
        },
    };

    // Without its program the window would take clicks and never answer them, so it goes inert
    // again and the page says the calculator could not be loaded.
    const loadFailed = (reason) => {
        console.error(reason);
        const note = document.getElementById(page.loadFailed);
        if (!note.hidden)
            return;
        window_.inert = true;
        note.hidden = false;
        const again = note.querySelector('button');
        // WebKit keeps a failed request's failure in its memory cache and answers the reloaded
        // page's request from there, without asking the network: the program's files are asked
        // for afresh first, which replaces what it kept.
        const askAfresh = (file) => fetch(file, { cache: 'reload' }).catch(() => {});
        again.addEventListener('click', () => Promise.all([programFile, wasmFile].map(askAfresh))
            .finally(() => location.reload()));
        again.focus();
    };
    window_.addEventListener('click', (event) => {
        const key = event.target.closest('button[name]');
        if (key)
            Module.pressKey(key.name);
    });
    // Deferred, this script does not hold up the page's first paint, so the window comes inert
    // and takes clicks only from now on.
    window_.inert = false;

    // The program's script runs once the window has painted: run before, it would hold that paint
    // up. It is on its way already (the preload above).
    requestAnimationFrame(() => setTimeout(() => {
        const program = document.createElement('script');
        program.src = programFile;
        program.addEventListener('error', () => loadFailed(`${programFile} could not be loaded`));
        document.head.append(program);
    }));

    // Offline after the first visit: the service worker keeps the page's files, one build's
    // together, and answers from them (desktop/web/precache.mjs). Registered once the page has
    // loaded, so that it takes nothing from the first paint.
    if ('serviceWorker' in navigator)
        addEventListener('load', () => navigator.serviceWorker.register(page.serviceWorker));
}
