// SPDX-License-Identifier: MIT
// Serves a folder's files on 127.0.0.1 as a plain static server does (python3 -m http.server, for
// one): each file's type and its Last-Modified, and no Cache-Control, so the browser may keep a
// file as long as its age suggests. For the page's update tests it can also serve files made long
// ago, switch to another folder, drop one request and stop answering:
//   server.folder    the folder served now
//   server.age       milliseconds taken off every Last-Modified
//   server.drop(n)   the next request for a file named n ends with no answer
//   server.hang      while true, every request is accepted and never answered
//   server.requests  the paths asked for, in order
import { createServer } from 'node:http';
import { readFile, stat } from 'node:fs/promises';
import { basename, extname } from 'node:path';
import { fileFor, types } from '../../desktop/web/serve.mjs';

// Resolves to the server, listening on a free port; server.origin is its address.
export async function serve(folder) {
    const toDrop = new Set();
    const server = createServer(async (request, response) => {
        server.requests.push(new URL(request.url, server.origin).pathname);
        if (server.hang)
            return;
        const file = fileFor(server.folder, request.url);
        if (toDrop.delete(basename(file))) {
            request.socket.destroy();
            return;
        }
        try {
            const modified = new Date((await stat(file)).mtimeMs - server.age);
            const body = await readFile(file);
            response.writeHead(200, {
                'Content-Type': types[extname(file)] ?? 'application/octet-stream',
                'Content-Length': body.length,
                'Last-Modified': modified.toUTCString(),
            });
            response.end(body);
        } catch {
            response.writeHead(404);
            response.end();
        }
    });
    Object.assign(server, { folder, age: 0, hang: false, requests: [], drop: (name) => toDrop.add(name) });
    await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
    server.origin = `http://127.0.0.1:${server.address().port}`;
    return server;
}
