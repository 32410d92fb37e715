#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
# The program's own words in every language of translations/*.ts, as the C++ table that every
# window reads (runtime/translation.h), so that a new language here reaches them all: for each
# language, each English text of the context "addcalc" with its finished translation.
# Usage: words_table.py OUTPUT.cpp TS_FILE...
import sys
import xml.etree.ElementTree as ElementTree


def finished_translations(ts_file):
    """The file's language and its (English, translation) pairs, in the file's order."""
    root = ElementTree.parse(ts_file).getroot()
    pairs = []
    for context in root.iter("context"):
        if context.findtext("name") != "addcalc":
            continue
        for message in context.iter("message"):
            translation = message.find("translation")
            # Unfinished and dropped ones stay English until a translator finishes them.
            if translation is None or translation.get("type") in ("unfinished", "obsolete", "vanished"):
                continue
            if translation.text:
                pairs.append((message.findtext("source"), translation.text))
    return root.get("language"), pairs


def literal(text):
    # The compilers read the source as UTF-8, so the words stand as they read. A control character
    # takes three octal digits, after which no digit that follows can join the escape.
    def escaped(c):
        if c in '"\\':
            return "\\" + c
        if c == "\n":
            return "\\n"
        return "\\%03o" % ord(c) if ord(c) < 0x20 else c

    return '"' + "".join(escaped(c) for c in text) + '"'


def table(languages):
    lines = ["// Generated from the Qt Linguist sources by translations/words_table.py.",
             '#include "translation.h"', "", "namespace addcalc::runtime {", "", "namespace {", ""]
    rows = []
    for index, (language, pairs) in enumerate(sorted(languages)):
        words = "words%d" % index
        rows.append("    {%s, %s}," % (literal(language), words))
        lines.append("constexpr std::pair<std::string_view, std::string_view> %s[] = {" % words)
        lines += ["    {%s, %s}," % (literal(source), literal(translation))
                  for source, translation in sorted(pairs)]
        lines += ["};", ""]
    lines += ["constexpr Language table[] = {"] + rows + ["};", "", "} // namespace", "",
              "const std::span<const Language> languages(table);", "",
              "} // namespace addcalc::runtime", ""]
    return "\n".join(lines)


def main(output, ts_files):
    with open(output, "w", encoding="utf-8") as file:
        file.write(table([finished_translations(ts_file) for ts_file in ts_files]))


main(sys.argv[1], sys.argv[2:])
