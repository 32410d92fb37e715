#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
# The documents against the tree they describe: every path and name README.md and docs/*.md give
# in backticks, every file they link to and every make target they name must still be there, so a
# rename that leaves a document behind fails here. docs/testing.md gives the rule.
# Usage: docs_check.py SOURCE_FOLDER
import fnmatch
import os
import re
import subprocess
import sys

root = sys.argv[1]


def git(*args, stdin=None):
    return subprocess.run(["git", "-C", root, *args], input=stdin, capture_output=True,
                          text=True, check=False).stdout


files = [name for name in git("ls-files", "-z").split("\0") if name]
if not files:
    sys.exit(f"{root} is no git work tree: the check reads the tree through git")
folders = {os.path.dirname(name) for name in files} - {""}
folders |= {os.path.dirname(folder) for folder in folders} - {""}
tracked = set(files) | folders
base_names = {os.path.basename(name) for name in tracked}
extensions = {os.path.splitext(name)[1] for name in files} - {""}
documents = ["README.md"] + sorted(name for name in files if re.fullmatch(r"docs/[^/]+\.md", name))


def readable(name):
    try:
        with open(os.path.join(root, name), encoding="utf-8") as file:
            return file.read()
    except (UnicodeDecodeError, OSError):
        return ""


# The words of the tree: every tracked text file but the documents, which would find themselves.
tree_text = "\n".join(readable(name) for name in files if not name.endswith(".md"))
# Names the tree puts together from parts, as CMake and the shell do (exe_${check}): each a pattern
# that the names it makes match, a ${...} standing for any run of name characters.
composed = {
    re.compile(r"[\w.-]*".join(re.escape(part) for part in re.split(r"\$\{[^}]*\}", word)))
    for word in re.findall(r"[\w.-]*(?:\$\{[^}]*\}[\w.-]*)+", tree_text)
    if len(re.sub(r"\$\{[^}]*\}", "", word)) >= 2
}
makefile = readable("Makefile")
make_targets = {target for line in re.findall(r"^([\w. -]+):(?!=)", makefile, re.MULTILINE)
                for target in line.split()}

PLACEHOLDER = re.compile(r"<[^<>]*>|\*")


def in_tree_text(name):
    """Whether the tree's files hold the name as a whole word, <...> and * standing for any part."""
    parts = PLACEHOLDER.split(name)
    if len(parts) > 1:
        pattern = r"\S*".join(re.escape(part) for part in parts)
        return re.search(r"(?<![\w-])" + pattern + r"(?![\w-])", tree_text) is not None
    start = tree_text.find(name)
    while start >= 0:
        end = start + len(name)
        if not (start and is_name_character(tree_text[start - 1]) or
                end < len(tree_text) and is_name_character(tree_text[end])):
            return True
        start = tree_text.find(name, start + 1)
    return False


def is_name_character(character):
    return character.isalnum() or character in "_-"


def names_file(name):
    """Whether a tracked file or folder has this path from the root, or this file name."""
    pattern = PLACEHOLDER.sub("*", name).rstrip("/")
    candidates = tracked if "/" in pattern else base_names
    return any(fnmatch.fnmatchcase(candidate, pattern) for candidate in candidates)


def looks_like_file(name):
    return os.path.splitext(name)[1] in extensions


def found(name):
    if names_file(name) or in_tree_text(name):
        return True
    if any(pattern.fullmatch(name) for pattern in composed):
        return True
    # A qualified name (FormHost::dispatch, Module.click, HostedWindow<QtWindow>) that the tree
    # writes in parts, as a member is inside its class.
    parts = [part for part in re.split(r"::|[.<>,&*]", name) if part]
    return not looks_like_file(name) and len(parts) > 1 and all(in_tree_text(p) for p in parts)


def blank(match):
    """The match's text as spaces, its line breaks kept, so that line numbers stay right."""
    return re.sub(r"[^\n]", " ", match.group(0))


failures = []
for document in documents:
    text = readable(document)

    def line_of(offset):
        return text.count("\n", 0, offset) + 1

    def fail(offset, words):
        failures.append(f"{document}:{line_of(offset)}: {words}")

    def check_make(offset, command):
        for word in command.split()[1:]:
            if "=" in word or word.startswith("-"):
                break
            if word not in make_targets:
                fail(offset, f"`make {word}`: the Makefile has no target {word}")

    for block in re.finditer(r"^```.*?^```", text, re.MULTILINE | re.DOTALL):
        for line in re.finditer(r"^\s*(make\b[^#\n]*)", block.group(0), re.MULTILINE):
            check_make(block.start() + line.start(1), line.group(1))
    # Fenced blocks are commands, and ``double backticks`` mark a name that is no name of the tree
    # on purpose: an example, or what a build writes.
    prose = re.sub(r"^```.*?^```", blank, text, flags=re.MULTILINE | re.DOTALL)
    prose = re.sub(r"``.+?``", blank, prose, flags=re.DOTALL)

    for link in re.finditer(r"\]\(([^)\s#]+)", prose):
        target = link.group(1)
        if "://" in target or target.startswith("mailto:"):
            continue
        path = os.path.normpath(os.path.join(os.path.dirname(document), target))
        if path not in tracked:
            fail(link.start(1), f"the link to {target} leads to no file of the tree")

    spans = [(span.start(1), " ".join(span.group(1).split()))
             for span in re.finditer(r"`([^`]+)`", prose)]
    paths = [token for _, token in spans
             if "/" in token and " " not in token and not token.startswith(("/", "~"))]
    ignored = set(git("check-ignore", "--no-index", "--stdin", stdin="\n".join(paths)).split())
    for offset, token in spans:
        if token == "make" or token.startswith("make "):
            check_make(offset, token)
        elif " " in token or token.startswith(("/", "~")) or "://" in token or token in ignored:
            continue  # a command or a phrase, the system's own files, or what a build writes
        else:
            name = re.sub(r"\(.*\)$", "", token.strip("\"'"))
            if name and not found(name):
                fail(offset, f"`{token}` names no file of the tree, and no file of it holds it")

for failure in failures:
    print(failure)
if failures:
    print(f"{len(failures)} names in the documents are not in the tree: a rename left them behind, "
          "or they are examples to mark ``so`` (docs/testing.md)")
    sys.exit(1)
print(f"PASS: every name in {', '.join(documents)} is in the tree")
