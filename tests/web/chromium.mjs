// SPDX-License-Identifier: MIT
// Debian's chromium, as every page test drives it.
import { chromium } from 'playwright-core';

export function launchChromium() {
    return chromium.launch({
        executablePath: '/usr/bin/chromium',
        // Chromium's sandbox refuses to run as root, as CI does.
        args: process.getuid() === 0 ? ['--no-sandbox'] : [],
    });
}
