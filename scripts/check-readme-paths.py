#!/usr/bin/env python3
"""Fails when README.md or a page under docs/ names a repository path that does not exist.

A path is named in `code`, in an indented code block or as a link target. It is checked when its first part is an
entry of the repository's top folder (engine/, editor/, scripts/, .ci/, README.md, ...; never build*/), and a bare
file name of source code (`lab_kit.h`, `check-floors.py`) must exist somewhere in the repository. `a.{h,cpp}`
names both files; a part with a placeholder (`<topic>_tab.h`, `*.cpp`) is checked up to the folder before it.
Usage: check-readme-paths.py [SOURCE_DIR]; check-readme-paths.py --self-test."""
import os
import re
import sys
import tempfile

CODE_SPAN = re.compile(r"`([^`\n]+)`")
LINK = re.compile(r"\]\(([^)\s]+)\)")
TOKEN = re.compile(r"[^\s\"'`=:;,()\[\]]+")
SOURCE_NAME = re.compile(r"^[A-Za-z0-9_.-]+\.(h|cpp|c|py|wgsl|cmake)$")
PLACEHOLDER = re.compile(r"[<>*]")
SKIPPED_DIRS = {".git"}


def top_entries(root):
    return {name for name in os.listdir(root)
            if name not in SKIPPED_DIRS and not name.startswith("build")}


def source_names(root):
    names = set()
    for top, dirs, files in os.walk(root):
        rel = os.path.relpath(top, root)
        first = rel.split(os.sep)[0]
        if first in SKIPPED_DIRS or first.startswith("build"):
            dirs[:] = []
            continue
        names.update(files)
    return names


def expand_braces(path):
    m = re.search(r"\{([^{}]*,[^{}]*)\}", path)
    if not m:
        return [path]
    out = []
    for part in m.group(1).split(","):
        out.extend(expand_braces(path[:m.start()] + part + path[m.end():]))
    return out


def candidates(text):
    """(line number, text) of every code span, link target and token of an indented code block."""
    in_fence = False
    for number, line in enumerate(text.splitlines(), 1):
        if line.lstrip().startswith("```"):
            in_fence = not in_fence
            continue
        if in_fence or line.startswith("    ") and not line.lstrip().startswith(("-", "|")) and "`" not in line:
            for token in TOKEN.findall(line):
                if "/" in token:  # a bare name in a command is the user's own file (cc host.c)
                    yield number, token
            continue
        for span in CODE_SPAN.findall(line):
            for token in span.split():
                yield number, token
        for target in LINK.findall(line):
            yield number, target.split("#")[0]


def missing_paths(root, document):
    with open(document, encoding="utf-8") as f:
        text = f.read()
    entries = top_entries(root)
    names = None
    problems = []
    seen = set()
    for number, raw in candidates(text):
        token = raw.strip(".,;:)(\"'").removeprefix("./")
        if not token or token in seen or "://" in token or token.startswith(("~", "$", "-")):
            continue
        first = token.split("/")[0]
        if "/" in token and first in entries:
            for path in expand_braces(token):
                checked = path
                if PLACEHOLDER.search(path):
                    checked = path[:PLACEHOLDER.search(path).start()]
                    checked = checked[:checked.rfind("/") + 1]
                if not os.path.exists(os.path.join(root, checked)):
                    problems.append(f"{os.path.relpath(document, root)}:{number}: {path} does not exist")
            seen.add(token)
        elif "/" not in token and token in entries:
            seen.add(token)
        elif "/" not in token and SOURCE_NAME.match(token) and not PLACEHOLDER.search(token):
            if names is None:
                names = source_names(root)
            for name in expand_braces(token):
                if name not in names:
                    problems.append(f"{os.path.relpath(document, root)}:{number}: no file named {name} in the repository")
            seen.add(token)
    return problems


def documents(root):
    found = [os.path.join(root, "README.md")]
    docs = os.path.join(root, "docs")
    if os.path.isdir(docs):
        found += sorted(os.path.join(docs, n) for n in os.listdir(docs) if n.endswith(".md"))
    return [d for d in found if os.path.isfile(d)]


def check(root):
    problems = []
    for document in documents(root):
        problems += missing_paths(root, document)
    return problems


def self_test():
    with tempfile.TemporaryDirectory() as root:
        os.makedirs(os.path.join(root, "editor", "lab_tabs"))
        os.makedirs(os.path.join(root, "docs"))
        os.makedirs(os.path.join(root, "build", "runtime"))
        for name in ("editor/lab_tabs/lab_kit.h", "editor/lab_tabs/lab_kit.cpp", "docs/studio.png"):
            open(os.path.join(root, name), "w").close()
        with open(os.path.join(root, "README.md"), "w") as f:
            f.write("The kit is `editor/lab_tabs/lab_kit.{h,cpp}`, a tab `editor/lab_tabs/<topic>_tab.h`;\n"
                    "`lab_kit.h` draws; run `build/runtime/quor-runtime` and `~/Documents/x.json`.\n"
                    "![studio](docs/studio.png)\n\n    bash editor/lab_tabs/lab_kit.h mine.cpp\n")
        with open(os.path.join(root, "docs", "page.md"), "w") as f:
            f.write("See `editor/app/gone.h` and `gone_too.cpp`, `editor/lab_tabs/lab_kit.{h,hpp}`,\n"
                    "[a page](docs/nothing.md) and `docs/<x>/y.md`.\n\n    python3 scripts/missing.py\n")
        problems = check(root)
    expected = [
        "docs/page.md:1: editor/app/gone.h does not exist",
        "docs/page.md:1: no file named gone_too.cpp in the repository",
        "docs/page.md:1: editor/lab_tabs/lab_kit.hpp does not exist",
        "docs/page.md:2: docs/nothing.md does not exist",
    ]
    # "docs/<x>/y.md" is checked as far as docs/; "scripts/missing.py" is not checked: the test tree has no scripts/ folder, so it is no repository path.
    if problems != expected:
        print("self-test failed:\n  got      " + "\n           ".join(problems) +
              "\n  expected " + "\n           ".join(expected))
        return 1
    print("self-test passed")
    return 0


def main():
    if len(sys.argv) > 1 and sys.argv[1] == "--self-test":
        return self_test()
    root = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), ".."))
    problems = check(root)
    for p in problems:
        print(p)
    if problems:
        print(f"{len(problems)} path(s) named in the README or docs/ do not exist")
        return 1
    print(f"every repository path in {len(documents(root))} document(s) exists")
    return 0


if __name__ == "__main__":
    sys.exit(main())
