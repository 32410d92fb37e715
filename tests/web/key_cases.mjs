// SPDX-License-Identifier: MIT
// The key cases in tests/key_cases.txt, read as strictly as tests/key_cases.h reads them for the
// C++ drivers: the file's header says how it reads, and a fault in it stops the test run at once,
// with the line it is on.
import { readFileSync } from 'node:fs';
import { basename } from 'node:path';

const drivers = ['keys', 'window', 'end_to_end', 'wine', 'web'];

// Each case: its line and a name for the test's output, its steps (a key by its caption, or a
// text typed over the entry), the separator of the user's settings, the entry, total and error
// expected, and the drivers that cannot replay it, each with the reason.
export function keyCases(file) {
    const cases = [];
    readFileSync(file, 'utf8').split('\n').forEach((raw, index) => {
        const text = raw.trim();
        if (text !== '' && !text.startsWith('#'))
            cases.push(parse(`${basename(file)}:${index + 1}`, index + 1, text));
    });
    return cases;
}

function parse(where, line, text) {
    const bad = (why) => { throw new Error(`${where}: ${why}`); };
    const fields = text.split('|');
    if (fields.length !== 7)
        bad(`${fields.length} fields, not 7`);
    const [keys, typedField, separator, entry, total, error, notBy] = fields.map((field) => field.trim());

    const typed = [...typedField.matchAll(/"([^"]*)"/g)].map((match) => match[1]);
    const steps = keys.split(/\s+/).filter((key) => key !== '').map((key) => {
        if (key !== 'type')
            return { text: key, typed: false };
        if (typed.length === 0)
            bad('more "type" steps than typed texts');
        return { text: typed.shift(), typed: true };
    });
    if (typed.length !== 0)
        bad('more typed texts than "type" steps');

    if (separator !== '.' && separator !== ',')
        bad('the separator is neither . nor ,');
    const notReplayedBy = new Map();
    for (const each of notBy.split(';').filter((part) => part !== '')) {
        const colon = each.indexOf(':');
        const driver = (colon < 0 ? each : each.slice(0, colon)).trim();
        const why = colon < 0 ? '' : each.slice(colon + 1).trim();
        if (!drivers.includes(driver) || why === '')
            bad(`"${each.trim()}" is not "driver: why" for a known driver`);
        notReplayedBy.set(driver, why);
    }
    const words = steps.map((step) => (step.typed ? `"${step.text}"` : step.text));
    return {
        line,
        name: `${where} ${words.join(' ')}`,
        steps,
        separator,
        entry: entry === '""' ? '' : entry,
        total,
        error,
        notReplayedBy,
    };
}
