// SPDX-License-Identifier: MIT
// Writes service-worker.js into a folder that holds one build of the page, with every file of that
// build listed by a hash of its bytes (Workbox's precache manifest). So any build whose bytes
// differ has a worker of other bytes, which the browser takes for a new version; the worker
// installs that version's files together, straight from the network past the browser's HTTP
// cache, and keeps the previous version whole until all of them have arrived. It answers from
// what it keeps, so one load never mixes two builds and a network that does not answer never
// holds the page up. A new version waits until every tab of the old one has closed, so nothing
// changes under a user in the middle of a sum.
//   node precache.mjs FOLDER WORKER     (WORKER: the worker's file name, which the page registers)
import { generateSW } from 'workbox-build';

const [site, worker] = process.argv.slice(2);
const { count, size, warnings } = await generateSW({
    globDirectory: site,
    globPatterns: ['**/*.{html,css,js,wasm,webmanifest,svg,png}'],
    swDest: `${site}/${worker}`,
    // A navigation to the page under another address (a query, say) gets the kept page too.
    navigateFallback: 'index.html',
    cleanupOutdatedCaches: true,
    sourcemap: false,
});
for (const warning of warnings)
    console.warn(warning);
console.log(`${worker} keeps ${count} files, ${size} bytes`);
