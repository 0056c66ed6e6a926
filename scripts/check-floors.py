#!/usr/bin/env python3
"""Fails when a source file includes a header of a floor above its own, when an engine area includes one it
must never depend on (physics knows no game rules, render back ends get data, platform layers implement the
engine's interfaces, ...), when libraries include each other in a cycle (each library
counted as its folder; the subfolders of a recursive library are part of it), when header/source units include each other in a cycle inside a floor
(a header and the source of the same name in its folder are one unit: a cycle of units is a knot no file order can
untie, in any folder), when a library's CMake dependencies disagree with its includes
(a header of a library it does not link, directly or through its dependencies; a library it links but
never includes), or when the studio state's header (editor/editor_state.h), which 135 files include,
grows heavy: more than 20 #include lines, or a header it reaches through project includes that is a rule-model
director's (a file name with "director" in it, anything under jov/directors/, or under jov/rules/ but
jov/rules/common/ and a lab's settings record, `*_config.h`, or the group record of a lab whose settings live in
its director's state, `*_record.h`, both plain data the workspace document holds); the message
names the chain of includes. It fails too when product code changes a file past the shared atomic writer or by a
call the tests' fault kit does not see (see writer_problems).

Floors, lowest first: engine/core < engine/components < engine/assets < engine/scene < the other engine
areas and the rule models < platform layers < runtime and editor. The editor has sub-floors of its own: the
interface language's string tables < its services, document and panel view state < its football features and
project session < its labs without any UI (editor/labs/: the lab kit, one module per lab with its director, the
registered list and the set the studio holds) < the studio state and its method files (editor/ itself), the
panels' rules (editor/rules/), the operations on the whole studio (editor/operations/), the commands of the
palette, keys and plugins (editor/commands/) and the shell's operations (editor/shell/), all one library < the
game manager tab and the lab pages drawn with the UI toolkit (editor/lab_tabs/) < the program (editor/app/).
Usage: check-floors.py [SOURCE_DIR]; check-floors.py --self-test."""
import os
import re
import shutil
import sys
import tempfile

# The first prefix that matches decides, so a sub-floor comes before its folder.
FLOORS = [("engine/core/", 1), ("engine/components/", 2), ("engine/assets/", 3), ("engine/scene/", 4),
          ("engine/", 5), ("jov/", 5), ("platform/", 6), ("plugins/", 6), ("runtime/", 7),
          ("editor/texts/", 7.05), ("editor/services/", 7.1), ("editor/document/", 7.1), ("editor/views/", 7.1),
          ("editor/features/", 7.2), ("editor/session/", 7.2), ("editor/labs/", 7.25), ("editor/lab_tabs/", 7.35),
          ("editor/app/", 7.4),
          ("editor/rules/", 7.3), ("editor/operations/", 7.3), ("editor/commands/", 7.3), ("editor/shell/", 7.3),
          ("editor/", 7.3)]
SKIP = ("build", ".git", "tests", "bench", "fuzz")
INCLUDE = re.compile(r'\s*#\s*include\s+"([^"]+)"')

# Pairs (from, to) of folder prefixes on the same floor that must never be joined by an include.
ENGINE_AREAS = ["engine/gameplay/", "engine/render/", "engine/physics/", "engine/audio/", "engine/world/",
                "engine/project/", "engine/session/"]
NEVER = (
    # Physics knows no game rules, draws nothing and plays nothing.
    [("engine/physics/", to) for to in ENGINE_AREAS if to != "engine/physics/"]
    # The render area gets data: no game rules, physics, sound, world building, projects or sessions.
    + [("engine/render/", to) for to in ENGINE_AREAS if to != "engine/render/"]
    # Sound knows no other engine area.
    + [("engine/audio/", to) for to in ENGINE_AREAS if to != "engine/audio/"]
    # Projects are files and archives: no world building, game rules, physics, drawing or sessions.
    + [("engine/project/", to) for to in ("engine/world/", "engine/gameplay/", "engine/physics/", "engine/render/",
                                          "engine/session/")]
    # World building and game rules sit under the session, never beside it.
    + [(area, "engine/session/") for area in ENGINE_AREAS if area != "engine/session/"]
    # The engine knows nothing of the football rule models.
    + [(area, "jov/") for area in ENGINE_AREAS]
    # The match's records and tools know nothing of the live link that carries them (its datagrams, its server).
    + [("jov/match/", "jov/live/")]
    # Platform layers implement interfaces the engine defines below the gameplay floor.
    + [("platform/", to) for to in ("engine/gameplay/", "engine/physics/", "engine/audio/", "engine/world/",
                                    "engine/project/", "engine/session/", "jov/")]
)

# The studio state's header and what it may reach: the labs and the shared directors sit behind pointers.
STATE_HEADER = "editor/editor_state.h"
STATE_HEADER_INCLUDES = 20


def director_header(path):
    """Whether a header is a rule-model director's, which the studio state's header must never reach."""
    if "director" in os.path.basename(path) or path.startswith("jov/directors/"):
        return True
    # A lab's settings record (or the group record of a lab whose settings live in its director's state) is plain
    # data the workspace document holds as its group; the rules stay out.
    settings = os.path.basename(path).endswith(("_config.h", "_record.h"))
    return path.startswith("jov/rules/") and not path.startswith("jov/rules/common/") and not settings


def state_header_problems(root):
    """The studio state's header: its #include lines counted, and every director header it reaches through project
    includes (a breadth-first walk, so the chain named is a shortest one)."""
    if not os.path.isfile(os.path.join(root, STATE_HEADER)):
        return []
    problems = []
    came_from = {STATE_HEADER: None}
    frontier = [STATE_HEADER]
    while frontier:
        following = []
        for path in frontier:
            with open(os.path.join(root, path), errors="replace") as handle:
                lines = handle.read().splitlines()
            if path == STATE_HEADER:
                count = sum(1 for line in lines if re.match(r"\s*#\s*include\b", line))
                if count > STATE_HEADER_INCLUDES:
                    problems.append(f"{STATE_HEADER} has {count} #include lines (at most {STATE_HEADER_INCLUDES}): "
                                    "include a part's header where it is used, forward-declare what is only named")
            for line in lines:
                match = INCLUDE.match(line)
                if not match or match.group(1) in came_from or not os.path.isfile(os.path.join(root, match.group(1))):
                    continue
                target = match.group(1)
                came_from[target] = path
                if director_header(target):
                    chain = [target]
                    while came_from[chain[-1]] is not None:
                        chain.append(came_from[chain[-1]])
                    problems.append(f"{STATE_HEADER} reaches the director header {target}: "
                                    f"{' -> '.join(reversed(chain))} (hold what needs it behind a pointer, or include "
                                    "it where it is used)")
                else:
                    following.append(target)
        frontier = following
    return problems


FIELD_TABLE = "jov/rules/common/field_table.h"


def include_chain(root, start, target):
    """The shortest chain of project includes from start to target, or None when start never reaches it."""
    came_from = {start: None}
    frontier = [start]
    while frontier:
        following = []
        for path in frontier:
            with open(os.path.join(root, path), errors="replace") as handle:
                text = handle.read()
            for line in text.splitlines():
                match = INCLUDE.match(line)
                if not match or match.group(1) in came_from or not os.path.isfile(os.path.join(root, match.group(1))):
                    continue
                came_from[match.group(1)] = path
                if match.group(1) == target:
                    chain = [target]
                    while came_from[chain[-1]] is not None:
                        chain.append(came_from[chain[-1]])
                    return list(reversed(chain))
                following.append(match.group(1))
        frontier = following
    return None


def settings_header_problems(root, headers):
    """A lab's settings record (`*_config.h`, `*_record.h` under jov/rules/) is plain data the workspace document
    holds, and the workspace reaches most of the project: its field rows stay in `*_fields.h` beside it."""
    problems = []
    for path in sorted(headers):
        if not (path.startswith("jov/rules/") and path.endswith(("_config.h", "_record.h"))):
            continue
        chain = include_chain(root, path, FIELD_TABLE)
        if chain:
            stem = re.sub(r"_(config|record)\.h$", "", path)
            problems.append(f"{path} is a lab's settings record but reaches {FIELD_TABLE}: {' -> '.join(chain)} "
                            f"(put its field rows in {stem}_fields.h)")
    return problems


LIBRARY_CALL = re.compile(r"(quor_area|add_library|target_link_libraries|set|file)\s*\(([^)]*)\)", re.S)


def floor(path):
    for prefix, level in FLOORS:
        if path.startswith(prefix):
            return level
    return None


def folder(path):
    return os.path.dirname(path)


def unit(path):
    """A header and its source are one unit: the path without its extension."""
    return os.path.splitext(path)[0]


def unit_cycles(unit_edges):
    """Each group of two or more units that reach one another (a strongly connected component, found by Tarjan's
    walk without recursion), as one message naming the group's units and one cycle through them."""
    index, low, on_stack, stack, groups = {}, {}, set(), [], []
    for root in sorted(unit_edges):
        if root in index:
            continue
        work = [(root, iter(sorted(unit_edges.get(root, ()))))]
        index[root] = low[root] = len(index)
        stack.append(root)
        on_stack.add(root)
        while work:
            node, successors = work[-1]
            advanced = False
            for nxt in successors:
                if nxt not in index:
                    index[nxt] = low[nxt] = len(index)
                    stack.append(nxt)
                    on_stack.add(nxt)
                    work.append((nxt, iter(sorted(unit_edges.get(nxt, ())))))
                    advanced = True
                    break
                if nxt in on_stack:
                    low[node] = min(low[node], index[nxt])
            if advanced:
                continue
            work.pop()
            if work:
                low[work[-1][0]] = min(low[work[-1][0]], low[node])
            if low[node] == index[node]:
                group = []
                while True:
                    member = stack.pop()
                    on_stack.discard(member)
                    group.append(member)
                    if member == node:
                        break
                if len(group) > 1:
                    groups.append(sorted(group))
    messages = []
    for group in sorted(groups):
        members = set(group)
        # The shortest way back to the group's first unit, by a breadth-first walk inside the group.
        start = group[0]
        came_from = {start: None}
        frontier = [start]
        back = None
        while frontier and back is None:
            following = []
            for node in frontier:
                for nxt in sorted(unit_edges.get(node, ())):
                    if nxt == start:
                        back = node
                        break
                    if nxt in members and nxt not in came_from:
                        came_from[nxt] = node
                        following.append(nxt)
                if back is not None:
                    break
            frontier = following
        path = []
        node = back
        while node is not None:
            path.append(node)
            node = came_from[node]
        cycle = list(reversed(path)) + [start]
        messages.append(f"{len(group)} header/source units include each other in a cycle: {', '.join(group)} "
                        f"(for one: {' -> '.join(cycle)}); move what both sides need into a unit of its own")
    return messages


def library_folder(path, libraries):
    """The folder of the library that owns the file, else the file's own folder."""
    name = owner(path, libraries)
    return libraries[name][0] if name is not None else folder(path)


def never_reason(source, target):
    for frm, to in NEVER:
        if source.startswith(frm) and target.startswith(to):
            return f"{frm.rstrip('/')} must never include {to.rstrip('/')}"
    return None


def read_libraries(root):
    """Libraries of the CMake files: name -> (source folder, recursive, declared quor_* dependencies)."""
    libraries = {}
    for top, dirs, files in os.walk(root):
        rel_top = os.path.relpath(top, root).replace(os.sep, "/")
        if rel_top.split("/")[0] in SKIP:
            dirs[:] = []
            continue
        if "CMakeLists.txt" not in files:
            continue
        with open(os.path.join(top, "CMakeLists.txt"), errors="replace") as handle:
            text = re.sub(r"#[^\n]*", "", handle.read())
        here = "" if rel_top == "." else rel_top + "/"
        variables = {}
        for call, body in LIBRARY_CALL.findall(text):
            words = body.split()
            if not words:
                continue
            if call in ("set", "file"):
                # set(var path) or file(GLOB var [CONFIGURE_DEPENDS] path/*.cpp): the folder of the sources.
                args = words[1:] if call == "set" else words[2:] if words[0].startswith("GLOB") else []
                if call == "file" and words[0].startswith("GLOB"):
                    args = [w for w in args if w != "CONFIGURE_DEPENDS"]
                    name = words[1]
                else:
                    name = words[0]
                paths = [w for w in args if w.endswith(".cpp")]
                if paths:
                    path = paths[0].replace("${CMAKE_CURRENT_SOURCE_DIR}/", here).replace("${CMAKE_SOURCE_DIR}/", "")
                    variables[name] = folder(path)
            elif call == "quor_area":
                deps = words[words.index("DEPS") + 1:] if "DEPS" in words else []
                libraries[words[0]] = [words[1], True, {d for d in deps if d.startswith("quor_")}]
            elif call == "add_library" and len(words) >= 3:
                source = re.match(r"\$\{(\w+)\}", words[2])
                if source and source.group(1) in variables:
                    libraries[words[0]] = [variables[source.group(1)], False, set()]
            elif call == "target_link_libraries" and words[0] in libraries:
                libraries[words[0]][2].update(d for d in words[1:] if d.startswith("quor_"))
    # A second library over the same sources (the shared copy of a static one) is checked as the first. A library
    # built from sources outside the tree (a third-party copy named by a CMake variable) has no floor.
    kept = {}
    for name, lib in libraries.items():
        outside = lib[0].startswith("$")
        if not outside and lib[0].split("/")[0] not in SKIP and all(other[0] != lib[0] for other in kept.values()):
            kept[name] = lib
    return kept


def owner(path, libraries):
    """The library whose sources hold the file: its own folder, else the deepest recursive folder above it."""
    best = None
    for name, (where, recursive, _) in libraries.items():
        if folder(path) == where:
            return name
        if recursive and path.startswith(where + "/") and (best is None or len(where) > len(libraries[best][0])):
            best = name
    return best


def closure(name, libraries):
    seen = set()
    todo = list(libraries.get(name, (None, None, set()))[2])
    while todo:
        dep = todo.pop()
        if dep in seen:
            continue
        seen.add(dep)
        todo.extend(libraries.get(dep, (None, None, set()))[2])
    return seen


def check(root):
    problems = []
    edges = {}
    unit_edges = {}
    libraries = read_libraries(root)
    used = {name: set() for name in libraries}
    headers = []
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
            headers.append(path)
            library = owner(path, libraries)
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
                    reason = never_reason(path, target)
                    if reason:
                        problems.append(f"{path}:{number}: includes {target}: {reason}")
                    # Subfolders of one recursive library are one node: the library is what must not loop.
                    here, there = library_folder(path, libraries), library_folder(target, libraries)
                    if here != there:
                        edges.setdefault(here, set()).add(there)
                    if theirs == mine and unit(target) != unit(path):
                        unit_edges.setdefault(unit(path), set()).add(unit(target))
                    provider = owner(target, libraries)
                    if library is None or provider is None or provider == library:
                        continue
                    used[library].add(provider)
                    if provider not in closure(library, libraries):
                        problems.append(f"{path}:{number}: includes {target} of {provider}, which {library} "
                                        f"does not link (add it to the library's dependencies)")

    for name in sorted(libraries):
        for dep in sorted(libraries[name][2] - used[name]):
            if dep in libraries:
                problems.append(f"{name} links {dep} but includes none of its headers (drop the dependency)")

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
    problems.extend(unit_cycles(unit_edges))
    problems.extend(state_header_problems(root))
    problems.extend(settings_header_problems(root, headers))
    problems.extend(writer_problems(root))
    return problems


# Files are written through the shared writer. The fault kit of the tests (tests/fault_inject/fault_steps.cpp) counts
# and fails, below a watched folder, the calls that open for writing, write, sync, close, link, rename, remove, make
# folders and change modes; a writer's fault tests are only as good as what it sees. So product code writes a file's
# bytes through atomic_write_file and never through a C++ file stream, its file buffer or stdio opened for writing
# (their writes and closes happen inside the C library, past the kit), creat, pwrite/writev,
# ftruncate/truncate/resize_file, fdatasync, fallocate, a shared writable mapping, renameat2, mkstemp, the calls that
# make a folder, a link or a node relative to a folder's descriptor (mkdirat, symlinkat, mkfifo, mknod and their
# relatives) or the owner, time and attribute calls; it opens a file for writing, and links, renames or removes an
# entry by the system's calls themselves (link, linkat, renameat, unlinkat), only in the shared writer: elsewhere the
# standard library's std::filesystem does it. Opening "/dev/null" for a child's output is not writing a file.
WRITER_FOLDERS = ("engine/", "jov/", "platform/", "plugins/", "runtime/", "editor/")
WRITER_SOURCES = (".h", ".hpp", ".cpp", ".cc", ".mm")
SHARED_WRITER = "engine/core/atomic_file.cpp"
WRITER_FIX = "write the file with atomic_write_file (engine/core/atomic_file.h)"

# Calls that change a file (or make one) which the kit does not see.
UNSEEN_CALLS = ("creat", "creat64", "pwrite", "pwrite64", "pwritev", "pwritev2", "writev", "ftruncate", "ftruncate64",
                "truncate", "truncate64", "resize_file", "fdatasync", "sync_file_range", "fallocate",
                "posix_fallocate", "renameat2", "mkstemp", "mkostemp", "mkstemps", "mkostemps", "tmpfile",
                "mkdirat", "symlinkat", "mkfifo", "mkfifoat", "mknod", "mknodat", "chown", "fchown", "lchown",
                "fchownat", "utime", "utimes", "lutimes", "futimes", "futimesat", "utimensat", "futimens", "setxattr",
                "lsetxattr", "fsetxattr", "removexattr", "lremovexattr", "fremovexattr")
# Calls the kit sees that link, rename or remove an entry: the shared writer's own (the standard library's
# std::filesystem calls them for every other place).
BY_HAND_CALLS = ("link", "linkat", "renameat", "unlinkat")
CALL = re.compile(r"\b(" + "|".join(UNSEEN_CALLS + BY_HAND_CALLS) + r"|fopen|fopen64|freopen|fdopen)\s*\(")
# Names a call may be qualified with and still be the system's (or the standard library's) own.
SYSTEM_QUALIFIERS = ("", "::", "std::", "fs::", "filesystem::")
# The words before a name that make it a declaration (of a variable or a function of ours), not a call.
NOT_A_DECLARATION = ("return", "co_return", "throw", "else", "do", "case")
STREAM = re.compile(r"\b(w?ofstream|w?fstream|basic_ofstream|basic_fstream|w?filebuf|basic_filebuf)\b")
WRITE_FLAGS = re.compile(r"\bO_(WRONLY|RDWR|CREAT|TRUNC|APPEND|TMPFILE)\b")
READ_MODE = re.compile(r'^\s*(?:[^,]*,)?\s*"r[be]*"')


LITERAL_OR_COMMENT = re.compile(r'//[^\n]*|/\*.*?\*/|\bR"([^(\s"]*)\(.*?\)\1"|"(?:\\.|[^"\\\n])*"|\'(?:\\.|[^\'\\\n])*\'',
                                re.S)


def blank_code(text):
    """The text with comments and raw strings blanked and string and character literals emptied (their quotes
    kept), so that no pattern matches inside them; every offset and line break stays where it was."""
    def blanked(match):
        piece = match.group(0)
        if piece[0] in "\"'":
            return piece[0] + " " * (len(piece) - 2) + piece[-1]
        return re.sub(r"[^\n]", " ", piece)
    return LITERAL_OR_COMMENT.sub(blanked, text)


def statement_at(text, at):
    """The statement around offset `at`: from the end of the previous one (';', '{' or '}') to its ';'."""
    start = max(text.rfind(";", 0, at), text.rfind("{", 0, at), text.rfind("}", 0, at)) + 1
    end = text.find(";", at)
    return text[start:len(text) if end < 0 else end]


def writer_problems_of(path, text):
    code = blank_code(text)
    problems = []

    def line_of(at):
        return code.count("\n", 0, at) + 1

    for match in STREAM.finditer(code):
        line_start = code.rfind("\n", 0, match.start()) + 1
        if code[line_start:match.start()].lstrip().startswith("#"):
            continue  # the header's name in an #include
        problems.append(f"{path}:{line_of(match.start())}: a C++ file stream ({match.group(1)}) writes and closes "
                        f"inside the C library, where the fault kit does not see it: {WRITER_FIX}, read with ifstream")
    for match in CALL.finditer(code):
        name = match.group(1)
        qualifier = re.search(r"((?:[A-Za-z_]\w*\s*)?::|\.|->)\s*$", code[:match.start()])
        qualified = re.sub(r"\s", "", qualifier.group(1)) if qualifier else ""
        if qualified[:-2] in NOT_A_DECLARATION:
            qualified = "::"  # "return ::creat(": the global name after a keyword
        if qualified not in SYSTEM_QUALIFIERS:
            continue  # a member, or another namespace's function of the same name
        if not qualified:
            before = re.search(r"([A-Za-z_]\w*|(?<![->])>)\s*$", code[:match.start()])
            if before and before.group(1) not in NOT_A_DECLARATION:
                continue  # "std::string_view link(target, n)": a name declared, not the system's call
        if name in BY_HAND_CALLS:
            if path != SHARED_WRITER and qualified in ("", "::"):
                problems.append(f"{path}:{line_of(match.start())}: {name} changes a folder by the system's call "
                                f"outside the shared writer: {WRITER_FIX}, or std::filesystem for an entry")
            continue
        if name in ("fopen", "fopen64", "freopen", "fdopen"):
            # The mode is the argument after the first (the path, or fdopen's descriptor).
            end = text.find(";", match.end())
            if READ_MODE.match(text[match.end():len(text) if end < 0 else end]):
                continue
            problems.append(f"{path}:{line_of(match.start())}: {name} for writing writes and closes inside the C "
                            f"library, where the fault kit does not see it: {WRITER_FIX}")
            continue
        problems.append(f"{path}:{line_of(match.start())}: {name} changes a file by a call the fault kit does not "
                        f"see: {WRITER_FIX}")
    for match in re.finditer(r"\bMAP_SHARED\b", code):
        if "PROT_WRITE" in statement_at(code, match.start()):
            problems.append(f"{path}:{line_of(match.start())}: a shared writable mapping changes a file past the "
                            f"fault kit: {WRITER_FIX}")
    if path != SHARED_WRITER:
        seen = set()
        for match in WRITE_FLAGS.finditer(code):
            statement = statement_at(text, match.start())
            if "/dev/null" in statement or code.rfind(";", 0, match.start()) in seen:
                continue
            seen.add(code.rfind(";", 0, match.start()))
            problems.append(f"{path}:{line_of(match.start())}: opens a file for writing by hand "
                            f"(O_{match.group(1)}) outside the shared writer: {WRITER_FIX}")
    return problems


def writer_problems(root):
    """Every place in product code that changes a file past the shared writer or the fault kit."""
    problems = []
    for top in WRITER_FOLDERS:
        for folder, dirs, files in os.walk(os.path.join(root, top)):
            dirs[:] = sorted(d for d in dirs if d not in ("tests", "build"))
            for name in sorted(files):
                if not name.endswith(WRITER_SOURCES):
                    continue
                full = os.path.join(folder, name)
                path = os.path.relpath(full, root).replace(os.sep, "/")
                with open(full, errors="replace") as handle:
                    problems.extend(writer_problems_of(path, handle.read()))
    return problems


def self_test():
    """Runs the check on small made-up trees; each must report exactly the expected kind of problem."""
    cmake = ("quor_area(quor_core engine/core DEPS)\nquor_area(quor_scene engine/scene DEPS quor_core)\n"
             "quor_area(quor_gameplay engine/gameplay DEPS quor_scene)\n"
             "quor_area(quor_physics engine/physics DEPS quor_scene{extra})\n")
    base = {"engine/core/math.h": "", "engine/scene/scene.h": '#include "engine/core/math.h"\n',
            "engine/gameplay/rules.h": '#include "engine/scene/scene.h"\n',
            "engine/physics/body.cpp": '#include "engine/scene/scene.h"\n'}
    cases = [
        ("a clean tree", {}, "", None),
        ("a sideways arrow", {"engine/physics/body.cpp": '#include "engine/gameplay/rules.h"\n'},
         " quor_gameplay", "must never include engine/gameplay"),
        ("a climbing include", {"engine/core/math.h": '#include "engine/scene/scene.h"\n'}, "",
         "from a higher floor"),
        ("an include of a library not linked", {"engine/gameplay/rules.h": '#include "engine/physics/body.h"\n',
                                                "engine/physics/body.h": ""}, "", "does not link"),
        ("a library linked but never included", {}, " quor_core", "links quor_core but includes none"),
        ("an editor feature including a panel's rules", {"editor/features/replay.h": '#include "editor/rules.h"\n',
                                                         "editor/rules.h": ""}, "", "from a higher floor"),
        ("the editor's document including a feature", {"editor/document/doc.h": '#include "editor/features/f.h"\n',
                                                       "editor/features/f.h": ""}, "", "from a higher floor"),
        ("a lab module including its tab", {"editor/labs/cup_lab.h": '#include "editor/lab_tabs/cup_tab.h"\n',
                                             "editor/lab_tabs/cup_tab.h": ""}, "", "from a higher floor"),
        ("a feature including a lab module", {"editor/features/f.h": '#include "editor/labs/cup_lab.h"\n',
                                              "editor/labs/cup_lab.h": ""}, "", "from a higher floor"),
        ("a panel's rules including the program", {"editor/rules.h": '#include "editor/app/panel.h"\n',
                                                   "editor/app/panel.h": ""}, "", "from a higher floor"),
        # Each header includes only the other's header; the cycle closes through the sources of the same names.
        ("two units of one folder including each other through their sources",
         {"editor/shell.h": '#include "editor/keys.h"\n', "editor/keys.h": "",
          "editor/keys.cpp": '#include "editor/keys.h"\n#include "editor/shell.h"\n'}, "",
         "2 header/source units include each other in a cycle: editor/keys, editor/shell "
         "(for one: editor/keys -> editor/shell -> editor/keys)"),
        ("three units of one folder in a ring",
         {"engine/gameplay/a.h": '#include "engine/gameplay/b.h"\n', "engine/gameplay/b.h": "",
          "engine/gameplay/b.cpp": '#include "engine/gameplay/c.h"\n', "engine/gameplay/c.h": "",
          "engine/gameplay/c.cpp": '#include "engine/gameplay/a.h"\n'}, "",
         "3 header/source units include each other in a cycle: engine/gameplay/a, engine/gameplay/b, "
         "engine/gameplay/c (for one: engine/gameplay/a -> engine/gameplay/b -> engine/gameplay/c -> "
         "engine/gameplay/a)"),
        ("the studio state reaching a rule model through a feature",
         {"editor/editor_state.h": '#include "editor/features/f.h"\n',
          "editor/features/f.h": '#include "engine/core/math.h"\n#include "jov/rules/career/season.h"\n',
          "jov/rules/career/season.h": '#include "jov/rules/common/kit.h"\n', "jov/rules/common/kit.h": ""}, "",
         "editor/editor_state.h reaches the director header jov/rules/career/season.h: editor/editor_state.h -> "
         "editor/features/f.h -> jov/rules/career/season.h"),
        ("the studio state reaching a header named for a director",
         {"editor/editor_state.h": '#include "editor/features/f.h"\n',
          "editor/features/f.h": '#include "engine/gameplay/cue_director.h"\n',
          "engine/gameplay/cue_director.h": '#include "engine/scene/scene.h"\n'}, "",
         "reaches the director header engine/gameplay/cue_director.h: editor/editor_state.h -> editor/features/f.h "
         "-> engine/gameplay/cue_director.h"),
        ("the studio state with too many includes",
         {"editor/editor_state.h": "".join(f"#include <h{i}>\n" for i in range(21))}, "",
         "editor/editor_state.h has 21 #include lines (at most 20)"),
        ("the studio state reaching a lab's settings record through the workspace document",
         {"editor/editor_state.h": '#include "jov/workspace/doc.h"\n',
          "jov/workspace/doc.h": '#include "jov/rules/career/season_config.h"\n',
          "jov/rules/career/season_config.h": '#include "jov/rules/common/kit.h"\n', "jov/rules/common/kit.h": ""}, "",
         None),
        ("the studio state reaching a lab's group record through the workspace document",
         {"editor/editor_state.h": '#include "jov/workspace/doc.h"\n',
          "jov/workspace/doc.h": '#include "jov/rules/career/season_record.h"\n',
          "jov/rules/career/season_record.h": '#include "jov/rules/common/kit.h"\n', "jov/rules/common/kit.h": ""}, "",
         None),
        ("a lab's settings record holding its field rows",
         {"jov/rules/career/season_config.h": '#include "jov/rules/common/field_table.h"\n',
          "jov/rules/common/field_table.h": ""}, "",
         "jov/rules/career/season_config.h is a lab's settings record but reaches jov/rules/common/field_table.h: "
         "jov/rules/career/season_config.h -> jov/rules/common/field_table.h (put its field rows in "
         "jov/rules/career/season_fields.h)"),
        ("a lab's settings record with its field rows beside it",
         {"jov/rules/career/season_config.h": '#include "jov/rules/common/kit.h"\n', "jov/rules/common/kit.h": "",
          "jov/rules/career/season_fields.h": '#include "jov/rules/common/field_table.h"\n'
                                              '#include "jov/rules/career/season_config.h"\n',
          "jov/rules/common/field_table.h": ""}, "", None),
        ("the studio state reaching the rule models' common kit only",
         {"editor/editor_state.h": '#include "jov/rules/common/kit.h"\n#include <vector>\n',
          "jov/rules/common/kit.h": '#include "jov/rules/common/fnv.h"\n', "jov/rules/common/fnv.h": ""}, "", None),
        # Files written past the shared writer or the fault kit.
        ("the shared writer opening its temporary",
         {SHARED_WRITER: "int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0644);\n"}, "", None),
        ("a writer of its own beside the shared one",
         {"engine/project/files.cpp": "const int fd = ::open(temp.c_str(),\n"
                                      "        O_WRONLY | O_CREAT | O_EXCL, 0644);\n"},
         "", "engine/project/files.cpp:2: opens a file for writing by hand (O_WRONLY) outside the shared writer"),
        ("a child's output sent to /dev/null",
         {"jov/live/launcher.cpp": 'posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);\n'}, "",
         None),
        ("a file read through open", {"jov/live/disk.cpp": "const int fd = ::open(p, O_RDONLY | O_CLOEXEC);\n"}, "",
         None),
        ("a C++ stream written then renamed",
         {"editor/prefs.cpp": "#include <fstream>\nvoid save() {\n  std::ofstream out(temp);\n  out << text;\n}\n"}, "",
         "editor/prefs.cpp:3: a C++ file stream (ofstream) writes and closes inside the C library"),
        ("a C++ stream read", {"editor/prefs.cpp": "#include <fstream>\nstd::ifstream in(path);\n"}, "", None),
        ("stdio opened for writing", {"plugins/state.cpp": 'FILE* f = fopen(path.c_str(), "wb");\n'}, "",
         "plugins/state.cpp:1: fopen for writing writes and closes inside the C library"),
        ("stdio opened for appending across lines", {"plugins/state.cpp": 'FILE* f = std::fopen(\n  path, "a");\n'}, "",
         "plugins/state.cpp:1: fopen for writing"),
        ("stdio opened for reading", {"plugins/state.cpp": 'FILE* f = fopen(path.c_str(), "rb");\n'}, "", None),
        ("stdio opened for reading and writing", {"plugins/state.cpp": 'FILE* f = fopen(path.c_str(), "r+");\n'}, "",
         "plugins/state.cpp:1: fopen for writing"),
        ("a file made by creat", {"engine/core/log.cpp": "const int fd = ::creat(path.c_str(), 0644);\n"}, "",
         "engine/core/log.cpp:1: creat changes a file by a call the fault kit does not see"),
        ("a folder made beside a folder's descriptor",
         {"jov/live/disk.cpp": "if (mkdirat(dir_fd, \"saves\", 0755) != 0) return false;\n"}, "",
         "jov/live/disk.cpp:1: mkdirat changes a file"),
        ("a link made beside a folder's descriptor",
         {"editor/recent.cpp": "return ::symlinkat(target.c_str(), dir_fd, name.c_str()) == 0;\n"}, "",
         "editor/recent.cpp:1: symlinkat changes a file"),
        ("a pipe made at a path", {"plugins/state.cpp": "if (::mkfifo(path.c_str(), 0600) != 0) return false;\n"}, "",
         "plugins/state.cpp:1: mkfifo changes a file"),
        ("a node made at a path", {"runtime/cli/out.cpp": "::mknod(path.c_str(), S_IFREG | 0644, 0);\n"}, "",
         "runtime/cli/out.cpp:1: mknod changes a file"),
        ("a file's times set", {"engine/core/log.cpp": "::utimensat(AT_FDCWD, path.c_str(), times, 0);\n"}, "",
         "engine/core/log.cpp:1: utimensat changes a file"),
        ("an open file's times set", {"engine/core/log.cpp": "if (futimens(fd, times) != 0) return;\n"}, "",
         "engine/core/log.cpp:1: futimens changes a file"),
        ("a C++ file buffer opened for writing",
         {"editor/prefs.cpp": "#include <fstream>\nstd::filebuf out;\nout.open(temp, std::ios::out);\n"}, "",
         "editor/prefs.cpp:2: a C++ file stream (filebuf) writes and closes inside the C library"),
        ("a standard file buffer written",
         {"editor/prefs.cpp": "std::basic_filebuf<char> out;\n"}, "", "editor/prefs.cpp:1: a C++ file stream"),
        ("a second name linked by hand", {"engine/project/keep.cpp": "if (::link(from, to) != 0) return errno;\n"}, "",
         "engine/project/keep.cpp:1: link changes a folder by the system's call outside the shared writer"),
        ("a second name linked beside a folder's descriptor",
         {"engine/project/keep.cpp": "return linkat(AT_FDCWD, from, AT_FDCWD, to, 0);\n"}, "",
         "engine/project/keep.cpp:1: linkat changes a folder by the system's call"),
        ("an entry renamed by hand", {"jov/live/disk.cpp": "::renameat(dir_fd, temp, dir_fd, name);\n"}, "",
         "jov/live/disk.cpp:1: renameat changes a folder by the system's call"),
        ("an entry removed by hand", {"editor/recent.cpp": "(void)::unlinkat(dir_fd, name, 0);\n"}, "",
         "editor/recent.cpp:1: unlinkat changes a folder by the system's call"),
        ("the shared writer removing a leftover and renaming its temporary",
         {SHARED_WRITER: "::unlinkat(::dirfd(dir), e->d_name, 0);\nif (::rename(temp, target) != 0) ::unlink(temp);\n"
                         "(void)::linkat(AT_FDCWD, a, AT_FDCWD, b, 0);\n"}, "", None),
        ("entries linked, renamed and removed through the standard library",
         {"engine/project/keep.cpp": "fs::create_hard_link(target, kept, ec);\nfs::rename(kept, target, ec);\n"
                                     "std::filesystem::remove(kept, ec);\n"}, "", None),
        ("names of ours that read like a call",
         {"engine/core/beneath.cpp": "const std::string_view link(target, n);\nstd::vector<Edge> link(a, b);\n"
                                     "graph.link(a, b);\nnode->unlinkat(2);\nui::mknod(3);\n"}, "", None),
        ("a write at an offset", {"engine/assets/pack.cpp": "if (::pwrite(fd, data, size, 0) < 0) return false;\n"},
         "", "engine/assets/pack.cpp:1: pwrite changes a file by a call the fault kit does not see"),
        ("a file cut to its size", {"engine/core/log.cpp": "ftruncate(fd, size);\n"}, "",
         "engine/core/log.cpp:1: ftruncate changes a file"),
        ("a file cut through the standard library", {"runtime/cli/out.cpp": "fs::resize_file(path, 0, ec);\n"}, "",
         "runtime/cli/out.cpp:1: resize_file changes a file"),
        ("a data-only sync", {"engine/core/log.cpp": "while (::fdatasync(fd) != 0) {}\n"}, "",
         "engine/core/log.cpp:1: fdatasync changes a file"),
        ("a writable shared mapping",
         {"jov/live/disk.cpp": "void* m = ::mmap(nullptr, n, PROT_READ | PROT_WRITE,\n        MAP_SHARED, fd, 0);\n"},
         "", "jov/live/disk.cpp:2: a shared writable mapping"),
        ("a read-only shared mapping",
         {"jov/live/disk.cpp": "void* m = ::mmap(nullptr, n, PROT_READ, MAP_SHARED, fd, 0);\n"}, "", None),
        ("a text helper named like a call",
         {"engine/core/text.cpp": "std::string_view s = detail::utf8_truncate(text, 80);\nline.truncate(3);\n"
                                  "thing->fallocate(2);\ndetail::truncate(s, 4);\n"}, "", None),
        ("calls named only in comments and texts",
         {"engine/assets/image.cpp": "// ftruncate(fd) would cut it; std::ofstream too\n*reason = \"can't fopen(\";\n"
                                     'const char* raw = R"(pwrite(fd) O_WRONLY)";\n'}, "", None),
        ("a header and its own source", {"engine/gameplay/rules.cpp": '#include "engine/gameplay/rules.h"\n'},
         "", None),
        # Two subfolders of one library include each other, but no unit includes back what includes it.
        ("subfolders of one library without a unit cycle",
         {"engine/gameplay/a/x.h": '#include "engine/gameplay/b/y.h"\n', "engine/gameplay/b/y.h": "",
          "engine/gameplay/b/z.h": '#include "engine/gameplay/a/w.h"\n', "engine/gameplay/a/w.h": ""}, "", None),
    ]
    # Every call the check refuses, in a call as code makes it: a row for each, from the lists the check walks.
    for name in UNSEEN_CALLS:
        cases.append((f"{name} called", {"engine/scene/io.cpp": f"if (::{name}(a, b) != 0) return false;\n"}, "",
                      f"engine/scene/io.cpp:1: {name} changes a file by a call the fault kit does not see"))
    for name in BY_HAND_CALLS:
        cases.append((f"{name} called", {"engine/scene/io.cpp": f"if ({name}(a, b) != 0) return false;\n"}, "",
                      f"engine/scene/io.cpp:1: {name} changes a folder by the system's call outside the shared writer"))
    failures = 0
    for what, files, extra, expected in cases:
        scratch = tempfile.mkdtemp()
        try:
            with open(os.path.join(scratch, "CMakeLists.txt"), "w") as handle:
                handle.write(cmake.format(extra=extra))
            for path, text in {**base, **files}.items():
                os.makedirs(os.path.join(scratch, folder(path)), exist_ok=True)
                with open(os.path.join(scratch, path), "w") as handle:
                    handle.write(text)
            problems = check(scratch)
        finally:
            shutil.rmtree(scratch)
        ok = not problems if expected is None else len(problems) >= 1 and all(expected in p for p in problems[:1])
        if not ok:
            failures += 1
            print(f"self-test failed on {what}: {problems}")
    if failures:
        return 1
    print(f"floors self-test: {len(cases)} cases pass")
    return 0


def main():
    if len(sys.argv) > 1 and sys.argv[1] == "--self-test":
        return self_test()
    root = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else ".")
    problems = check(root)
    for problem in problems:
        print(problem)
    if problems:
        print(f"{len(problems)} problem(s) with the floors, the library dependencies or the writers")
        return 1
    print("floors: every include points to its own floor or one below, never across a forbidden pair, "
          "no folder cycle, library dependencies match the includes, files are written through the shared writer")
    return 0


if __name__ == "__main__":
    sys.exit(main())
