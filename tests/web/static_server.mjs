// SPDX-License-Identifier: MIT
// Serves a folder's files on 127.0.0.1 as a plain static server does (python3 -m http.server, for
// one): each file's type and its Last-Modified, and no Cache-Control, so the browser may keep a
// file as long as its age suggests. For the page's update tests it can also serve files made long
// ago, switch to another folder, drop requests for one file and stop answering:
//   server.folder    the folder served now
//   server.age       milliseconds taken off every Last-Modified
//   server.dropping  a file's name: each request for it ends with no answer
//   server.hang      while true, every request is accepted and never answered
import { createServer } from 'node:http';
import { readFile, stat } from 'node:fs/promises';
import { basename, extname } from 'node:path';
import { fileFor, types } from '../../desktop/web/serve.mjs';

// Resolves to the server, listening on a free port; server.origin is its address.
export async function serve(folder) {
    const server = createServer(async (request, response) => {
        if (server.hang)
            return;
        const file = fileFor(server.folder, request.url);
        if (basename(file) === server.dropping) {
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
    Object.assign(server, { folder, age: 0, hang: false, dropping: null });
    await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
    server.origin = `http://127.0.0.1:${server.address().port}`;
    return server;
}
