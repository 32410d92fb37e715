// SPDX-License-Identifier: MIT
// Serves the built page on 127.0.0.1 with the headers it is meant to have, which docs/building.md lists
// for any other server: each file's type; Cache-Control "no-cache" for every file whose name stays
// the same from build to build (the browser asks again each time, and a file that has not changed
// costs a 304), and a year for a file named by a hash of its bytes; and framing by other origins
// refused. The service worker keeps the page's files itself, so these only decide what a first
// visit and a worker's update check see.
//   node serve.mjs [FOLDER [PORT]]      (make serve-web: build-web on port 8000)
import { createServer } from 'node:http';
import { readFile, stat } from 'node:fs/promises';
import { basename, extname, join, normalize } from 'node:path';
import { argv } from 'node:process';
import { pathToFileURL } from 'node:url';

export const types = {
    '.html': 'text/html; charset=utf-8',
    '.css': 'text/css; charset=utf-8',
    '.js': 'text/javascript; charset=utf-8',
    '.wasm': 'application/wasm',
    '.webmanifest': 'application/manifest+json',
    '.svg': 'image/svg+xml',
    '.png': 'image/png',
    '.txt': 'text/plain; charset=utf-8',
};

// The service worker's Workbox runtime is the one such file: workbox-31efb532.js.
const namedByHash = /-[0-9a-f]{8,}\.[a-z]+$/;

export function headersFor(file) {
    return {
        'Content-Type': types[extname(file)] ?? 'application/octet-stream',
        'Cache-Control': namedByHash.test(basename(file)) ? 'max-age=31536000, immutable' : 'no-cache',
        'Content-Security-Policy': "frame-ancestors 'self'",
        'X-Frame-Options': 'SAMEORIGIN',
    };
}

// The file a request names inside the folder; the URL's path cannot climb out of it.
export function fileFor(folder, url) {
    const path = normalize(decodeURIComponent(new URL(url, 'http://x').pathname));
    return join(folder, path.endsWith('/') ? `${path}index.html` : path);
}

// Resolves to the server, listening; server.origin is its address.
export async function serve(folder, port = 0) {
    const server = createServer(async (request, response) => {
        const file = fileFor(folder, request.url);
        try {
            const { size, mtimeMs } = await stat(file);
            const tag = `"${size.toString(36)}-${Math.trunc(mtimeMs).toString(36)}"`;
            const headers = { ...headersFor(file), ETag: tag };
            if (request.headers['if-none-match'] === tag) {
                response.writeHead(304, headers);
                response.end();
                return;
            }
            const body = await readFile(file);
            response.writeHead(200, { ...headers, 'Content-Length': body.length });
            response.end(request.method === 'HEAD' ? undefined : body);
        } catch {
            response.writeHead(404);
            response.end();
        }
    });
    await new Promise((resolve) => server.listen(port, '127.0.0.1', resolve));
    server.origin = `http://127.0.0.1:${server.address().port}`;
    return server;
}

if (import.meta.url === pathToFileURL(argv[1]).href) {
    const [folder = 'build-web', port = '8000'] = argv.slice(2);
    const server = await serve(folder, Number(port));
    console.log(`Serving ${folder} at ${server.origin}/ (Ctrl+C stops)`);
}
