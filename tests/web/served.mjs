// SPDX-License-Identifier: MIT
// The page's server, as every page test file has it: started before the file's tests and stopped
// after them, with the browsers they started, serving the folder `make web` fills (SITE). The
// binding is live, set once started.
import { after, before } from 'node:test';
import { closeBrowsers } from './engines.mjs';
import { serve } from './static_server.mjs';

export let server;

export function serveThePage(options) {
    before(async () => {
        server = await serve(process.env.SITE, options);
    });
    after(async () => {
        await closeBrowsers();
        // A test may leave a request hanging on purpose; the server closes it too.
        server?.closeAllConnections();
        server?.close();
    });
}
