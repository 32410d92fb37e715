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


def git(*args, stdin=None, ok_statuses=(0,)):
    done = subprocess.run(["git", "-C", root, *args], input=stdin, capture_output=True, text=True,
                          check=False)
    if done.returncode not in ok_statuses:
        sys.exit(f"git {args[0]}: {done.stderr.strip()}")
    return done.stdout


files = [name for name in git("ls-files", "-z").split("\0") if name]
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


# The words of the tree: every tracked text file but the documents and this check, which would
# find themselves.
this_check = os.path.relpath(os.path.realpath(__file__), os.path.realpath(root))
texts = {name: readable(name) for name in files if not name.endswith(".md") and name != this_check}
tree_text = "\n".join(texts.values())
makefile = texts.get("Makefile", "")
make_targets = {target for line in re.findall(r"^([\w. -]+):(?!=)", makefile, re.MULTILINE)
                for target in line.split()}

PLACEHOLDER = re.compile(r"<[^<>]*>|\*")
VARIABLE = re.compile(r"\$\{[^}]*\}")


def is_name_character(character):
    return character.isalnum() or character in "_-"


def holds(text, name):
    """Whether the text holds the name as a whole word, <...> and * standing for any part."""
    parts = PLACEHOLDER.split(name)
    if len(parts) > 1:
        pattern = r"\S*".join(re.escape(part) for part in parts)
        return re.search(r"(?<![\w-])" + pattern + r"(?![\w-])", text) is not None
    start = text.find(name)
    while start >= 0:
        end = start + len(name)
        if not (start and is_name_character(text[start - 1])
                or end < len(text) and is_name_character(text[end])):
            return True
        start = text.find(name, start + 1)
    return False


# Names a file puts together from parts, as CMake and the shell do (exe_${check}, wine${suffix}):
# each as a pattern, a ${...} standing for a run of name characters, with the file's text.
composed = [
    (re.compile("([\\w.-]*)".join(re.escape(part) for part in VARIABLE.split(word))), text)
    for text in texts.values()
    for word in set(re.findall(r"[\w.-]*(?:\$\{[^}]*\}[\w.-]*)+", text))
    if len(VARIABLE.sub("", word)) >= 2
]


def composed_in_tree(name):
    """Whether a file puts the name together, and holds each part it fills in (exe_imports from
    exe_${check} where the file lists imports)."""
    for pattern, text in composed:
        match = pattern.fullmatch(name)
        if match and all(holds(text, part) for part in match.groups() if part):
            return True
    return False


def names_file(name):
    """Whether a tracked file or folder has this path from the root, or this file name."""
    pattern = PLACEHOLDER.sub("*", name).rstrip("/")
    candidates = tracked if "/" in pattern else base_names
    return any(fnmatch.fnmatchcase(candidate, pattern) for candidate in candidates)


def looks_like_file(name):
    return os.path.splitext(name)[1] in extensions


def found(name):
    if names_file(name) or holds(tree_text, name) or composed_in_tree(name):
        return True
    # A qualified name (FormHost::dispatch, Module.click, HostedWindow<QtWindow>) that the tree
    # writes in parts, as a member is inside its class.
    parts = [part for part in re.split(r"::|[.<>,&*]", name) if part]
    return not looks_like_file(name) and len(parts) > 1 and all(holds(tree_text, p) for p in parts)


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
    # Status 1: none of them is ignored.
    ignored = set(git("check-ignore", "--no-index", "--stdin", stdin="\n".join(paths),
                      ok_statuses=(0, 1)).split())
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
