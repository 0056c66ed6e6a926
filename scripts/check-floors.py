#!/usr/bin/env python3
"""Fails when a source file includes a header of a floor above its own, or when folders include each
other in a cycle (libraries are one per folder, so a cycle here is a cycle between libraries).

Floors, lowest first: engine/core < engine/components < engine/assets < engine/scene < the other engine
areas and the rule models < platform layers < runtime and editor. Usage: check-floors.py [SOURCE_DIR]."""
import os
import re
import sys

FLOORS = [("engine/core/", 1), ("engine/components/", 2), ("engine/assets/", 3), ("engine/scene/", 4),
          ("engine/", 5), ("jov/", 5), ("platform/", 6), ("plugins/", 6), ("runtime/", 7), ("editor/", 7)]
SKIP = ("build", ".git", "tests", "bench", "fuzz")
INCLUDE = re.compile(r'\s*#\s*include\s+"([^"]+)"')


def floor(path):
    for prefix, level in FLOORS:
        if path.startswith(prefix):
            return level
    return None


def folder(path):
    return os.path.dirname(path)


def main():
    root = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else ".")
    problems = []
    edges = {}
    for top, dirs, files in os.walk(root):
        rel_top = os.path.relpath(top, root)
        if rel_top.split(os.sep)[0] in SKIP or rel_top.startswith("build"):
            dirs[:] = []
            continue
        for name in sorted(files):
            if not name.endswith((".h", ".hpp", ".cpp", ".c")):
                continue
            path = os.path.normpath(os.path.join(rel_top, name)).replace(os.sep, "/")
            mine = floor(path)
            if mine is None:
                continue
            with open(os.path.join(root, path), errors="replace") as handle:
                for number, line in enumerate(handle, 1):
                    match = INCLUDE.match(line)
                    if not match:
                        continue
                    target = match.group(1)
                    theirs = floor(target)
                    if theirs is None:
                        continue
                    if theirs > mine:
                        problems.append(f"{path}:{number}: includes {target} from a higher floor")
                    if folder(target) != folder(path):
                        edges.setdefault(folder(path), set()).add(folder(target))

    # A cycle between folders (depth-first search with colours).
    state = {}
    stack = []

    def visit(node):
        state[node] = 1
        stack.append(node)
        for nxt in sorted(edges.get(node, ())):
            if state.get(nxt) == 1:
                cycle = stack[stack.index(nxt):] + [nxt]
                problems.append("folders include each other in a cycle: " + " -> ".join(cycle))
            elif nxt not in state:
                visit(nxt)
        stack.pop()
        state[node] = 2

    for node in sorted(edges):
        if node not in state:
            visit(node)

    for problem in problems:
        print(problem)
    if problems:
        print(f"{len(problems)} include(s) break the floors")
        return 1
    print("floors: every include points to its own floor or one below, no folder cycle")
    return 0


if __name__ == "__main__":
    sys.exit(main())
