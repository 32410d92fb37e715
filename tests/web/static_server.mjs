// SPDX-License-Identifier: MIT
// Serves a folder's files on 127.0.0.1 as a plain static server does (python3 -m http.server, for
// one): each file's type and its Last-Modified, and no Cache-Control, so the browser may keep a
// file as long as its age suggests. For the page's update tests it can also serve files made long
// ago, switch to another folder, drop, hold or retype requests for one file, and act as a network
// that is down or hangs; the same in every browser, where a browser's own request routing is not:
//   server.folder    the folder served now
//   server.age       milliseconds taken off every Last-Modified
//   server.dropping  a file's name: each request for it ends with no answer
//   server.holding   { file, until }: the answer for that file waits for the promise
//   server.retyped   { file, type }: that file is served with this Content-Type
//   server.offline   while true, every request ends with no answer, as with no network
//   server.hang      while true, every request is accepted and never answered
// With the page's own headers (serve.mjs's headersFor), it serves as `make serve-web` does.
import { createServer } from 'node:http';
import { readFile, stat } from 'node:fs/promises';
import { basename, extname } from 'node:path';
import { fileFor, types } from '../../desktop/web/serve.mjs';

const plainHeaders = (file) => ({ 'Content-Type': types[extname(file)] ?? 'application/octet-stream' });

// Resolves to the server, listening on a free port; server.origin is its address.
export async function serve(folder, { headersFor = plainHeaders } = {}) {
    const server = createServer(async (request, response) => {
        if (server.hang)
            return;
        const file = fileFor(server.folder, request.url);
        if (server.offline || basename(file) === server.dropping) {
            request.socket.destroy();
            return;
        }
        if (basename(file) === server.holding?.file)
            await server.holding.until;
        try {
            const modified = new Date((await stat(file)).mtimeMs - server.age);
            const body = await readFile(file);
            const retyped = basename(file) === server.retyped?.file ? { 'Content-Type': server.retyped.type } : {};
            response.writeHead(200, {
                ...headersFor(file),
                ...retyped,
                'Content-Length': body.length,
                'Last-Modified': modified.toUTCString(),
            });
            response.end(body);
        } catch {
            response.writeHead(404);
            response.end();
        }
    });
    Object.assign(server, { folder, age: 0, hang: false, offline: false, dropping: null, holding: null,
                           retyped: null });
    await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
    server.origin = `http://127.0.0.1:${server.address().port}`;
    return server;
}
