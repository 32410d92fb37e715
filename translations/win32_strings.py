#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
# The program's own words in every language of translations/*.ts, as a C++ table for the Win32
# layer, which has no Qt to read them with: for each language, each English text of the context
# "addcalc" with its finished translation.
# Usage: win32_strings.py OUTPUT.cpp TS_FILE...
import sys
import xml.etree.ElementTree as ElementTree


def literal(text):
    escaped = text.replace("\\", "\\\\").replace('"', '\\"').replace("\n", "\\n")
    return '"' + escaped + '"'


def translations(ts_file):
    root = ElementTree.parse(ts_file).getroot()
    pairs = []
    for context in root.iter("context"):
        if context.findtext("name") != "addcalc":
            continue
        for message in context.iter("message"):
            translation = message.find("translation")
            # Unfinished and dropped ones stay English, as lrelease leaves them.
            if translation is None or translation.get("type") in ("unfinished", "obsolete", "vanished"):
                continue
            if translation.text:
                pairs.append((message.findtext("source"), translation.text))
    return root.get("language"), sorted(pairs)


def main(output, ts_files):
    lines = [
        "// Generated from the Qt Linguist sources by translations/win32_strings.py.",
        '#include "user_language.h"',
        "",
        "namespace addcalc::runtime {",
        "",
        "const std::vector<Language> languages = {",
    ]
    for language, pairs in sorted(translations(ts_file) for ts_file in ts_files):
        lines.append("    {" + literal(language) + ",")
        lines.append("     {")
        for source, translation in pairs:
            lines.append("         {" + literal(source) + ", " + literal(translation) + "},")
        lines.append("     }},")
    lines += ["};", "", "} // namespace addcalc::runtime", ""]
    with open(output, "w", encoding="utf-8") as file:
        file.write("\n".join(lines))


main(sys.argv[1], sys.argv[2:])
