#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
# The program's own words in every language of translations/*.ts, as a C++ table for a layer that
# has no Qt to read them with, so that a new language here reaches every window: for each language,
# each English text of the context "addcalc" with its finished translation.
# Usage: words_table.py win32|web OUTPUT.cpp TS_FILE...
import sys
import xml.etree.ElementTree as ElementTree

HEADER = "// Generated from the Qt Linguist sources by translations/words_table.py.\n"


def finished_translations(ts_file):
    """The file's language and its (English, translation) pairs, in the file's order."""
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
    return root.get("language"), pairs


def win32_table(languages):
    # The compiler reads the source as UTF-8, so the words stand as they read.
    def literal(text):
        return '"' + text.replace("\\", "\\\\").replace('"', '\\"').replace("\n", "\\n") + '"'

    lines = [
        '#include "user_language.h"',
        "",
        "namespace addcalc::runtime {",
        "",
        "const std::vector<Language> languages = {",
    ]
    for language, pairs in sorted((language, sorted(pairs)) for language, pairs in languages):
        lines.append("    {" + literal(language) + ",")
        lines.append("     {")
        for source, translation in pairs:
            lines.append("         {" + literal(source) + ", " + literal(translation) + "},")
        lines.append("     }},")
    lines += ["};", "", "} // namespace addcalc::runtime", ""]
    return "\n".join(lines)


def web_table(languages):
    # Octal escapes stop after three digits, so no following character can join one.
    def literal(text):
        return '"' + "".join(chr(b) if 0x20 <= b < 0x7F and b not in b'"\\?' else "\\%03o" % b
                             for b in text.encode("utf-8")) + '"'

    rows = "".join("    {%s, %s, %s},\n" % (literal(language.split("_")[0]), literal(source),
                                               literal(translation))
                   for language, pairs in languages for source, translation in pairs)
    return ('#include "user_words.h"\n\nnamespace addcalc::runtime {\n\nnamespace {\n\n'
            "const Translation table[] = {\n" + rows + "};\n\n} // namespace\n\n"
            "const std::span<const Translation> translations(table);\n\n"
            "} // namespace addcalc::runtime\n")


def main(layer, output, ts_files):
    table = {"win32": win32_table, "web": web_table}[layer]
    with open(output, "w", encoding="utf-8") as file:
        file.write(HEADER + table([finished_translations(ts_file) for ts_file in ts_files]))


main(sys.argv[1], sys.argv[2], sys.argv[3:])
