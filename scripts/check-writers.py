#!/usr/bin/env python3
"""Fails when product code (engine/, jov/, platform/, plugins/, runtime/, editor/) changes a file by a call the fault
kit of the tests (tests/fault_inject/fault_steps.cpp) does not stand in front of, or opens a file for writing by hand
outside the shared atomic writer (engine/core/atomic_file.cpp).

The kit counts and fails, below a watched folder, the calls that open for writing, write, sync, close, link, rename,
remove, make folders and change modes; a writer's fault tests are only as good as what it sees. So product code writes
a file's bytes through atomic_write_file and never through a C++ file stream or stdio opened for writing (their
writes and closes happen inside the C library, past the kit), pwrite/writev, ftruncate/truncate/resize_file,
fdatasync, fallocate, a shared writable mapping, renameat2, mkstemp or the owner, time and attribute calls. Opening
"/dev/null" for a child's output or a lost standard stream is not writing a file.
Usage: check-writers.py [SOURCE_DIR]; check-writers.py --self-test."""
import os
import re
import shutil
import sys
import tempfile

PRODUCT = ("engine/", "jov/", "platform/", "plugins/", "runtime/", "editor/")
SOURCES = (".h", ".hpp", ".cpp", ".cc", ".mm")
SHARED_WRITER = "engine/core/atomic_file.cpp"
FIX = "write the file with atomic_write_file (engine/core/atomic_file.h)"

# Calls that change a file (or make one) which the kit does not see.
UNSEEN_CALLS = ("pwrite", "pwrite64", "pwritev", "pwritev2", "writev", "ftruncate", "ftruncate64", "truncate",
                "truncate64", "resize_file", "fdatasync", "sync_file_range", "fallocate", "posix_fallocate",
                "renameat2", "mkstemp", "mkostemp", "mkstemps", "mkostemps", "tmpfile", "chown", "fchown", "lchown",
                "fchownat", "utime", "utimes", "utimensat", "futimens", "setxattr", "lsetxattr", "fsetxattr",
                "removexattr", "lremovexattr", "fremovexattr")
CALL = re.compile(r"\b(" + "|".join(UNSEEN_CALLS) + r"|fopen|fopen64|freopen|fdopen)\s*\(")
# Names a call may be qualified with and still be the system's (or the standard library's) own.
SYSTEM_QUALIFIERS = ("", "::", "std::", "fs::", "filesystem::")
STREAM = re.compile(r"\b(w?ofstream|w?fstream|basic_ofstream|basic_fstream)\b")
WRITE_FLAGS = re.compile(r"\bO_(WRONLY|RDWR|CREAT|TRUNC|APPEND|TMPFILE)\b")
READ_MODE = re.compile(r'^\s*(?:[^,]*,)?\s*"r[be]*"')


def blank(text):
    """The text with comments blanked and string and character literals emptied (their quotes kept), so that no
    pattern matches inside them; line breaks stay where they were."""
    out = []
    i, n = 0, len(text)
    while i < n:
        c = text[i]
        if text.startswith("//", i):
            j = text.find("\n", i)
            j = n if j < 0 else j
            out.append(" " * (j - i))
            i = j
        elif text.startswith("/*", i):
            j = text.find("*/", i + 2)
            j = n if j < 0 else j + 2
            out.append(re.sub(r"[^\n]", " ", text[i:j]))
            i = j
        elif c == "R" and text.startswith('R"', i) and (i == 0 or not (text[i - 1].isalnum() or text[i - 1] == "_")):
            open_paren = text.find("(", i + 2)
            delimiter = text[i + 2:open_paren]
            j = text.find(")" + delimiter + '"', open_paren)
            j = n if open_paren < 0 or j < 0 else j + len(delimiter) + 2
            out.append(re.sub(r"[^\n]", " ", text[i:j]))
            i = j
        elif c in "\"'":
            j = i + 1
            while j < n and text[j] != c and text[j] != "\n":
                j += 2 if text[j] == "\\" else 1
            j = min(j + 1, n)
            out.append(c + " " * (j - i - 2) + c if j - i >= 2 else text[i:j])
            i = j
        else:
            out.append(c)
            i += 1
    return "".join(out)


def statement_at(text, at):
    """The statement around offset `at`: from the end of the previous one (';', '{' or '}') to its ';'."""
    start = max(text.rfind(";", 0, at), text.rfind("{", 0, at), text.rfind("}", 0, at)) + 1
    end = text.find(";", at)
    return text[start:len(text) if end < 0 else end]


def problems_of(path, text):
    code = blank(text)
    problems = []

    def line_of(at):
        return code.count("\n", 0, at) + 1

    for match in STREAM.finditer(code):
        line_start = code.rfind("\n", 0, match.start()) + 1
        if code[line_start:match.start()].lstrip().startswith("#"):
            continue  # the header's name in an #include
        problems.append(f"{path}:{line_of(match.start())}: a C++ file stream ({match.group(1)}) writes and closes "
                        f"inside the C library, where the fault kit does not see it: {FIX}, read with ifstream")
    for match in CALL.finditer(code):
        name = match.group(1)
        qualifier = re.search(r"((?:[A-Za-z_]\w*\s*)?::|\.|->)\s*$", code[:match.start()])
        if (re.sub(r"\s", "", qualifier.group(1)) if qualifier else "") not in SYSTEM_QUALIFIERS:
            continue  # a member, or another namespace's function of the same name
        if name in ("fopen", "fopen64", "freopen", "fdopen"):
            # The mode is the argument after the first (the path, or fdopen's descriptor).
            end = text.find(";", match.end())
            if READ_MODE.match(text[match.end():len(text) if end < 0 else end]):
                continue
            problems.append(f"{path}:{line_of(match.start())}: {name} for writing writes and closes inside the C "
                            f"library, where the fault kit does not see it: {FIX}")
            continue
        problems.append(f"{path}:{line_of(match.start())}: {name} changes a file by a call the fault kit does not "
                        f"see: {FIX}")
    for match in re.finditer(r"\bMAP_SHARED\b", code):
        if "PROT_WRITE" in statement_at(code, match.start()):
            problems.append(f"{path}:{line_of(match.start())}: a shared writable mapping changes a file past the "
                            f"fault kit: {FIX}")
    if path != SHARED_WRITER:
        seen = set()
        for match in WRITE_FLAGS.finditer(code):
            statement = statement_at(text, match.start())
            if "/dev/null" in statement or code.rfind(";", 0, match.start()) in seen:
                continue
            seen.add(code.rfind(";", 0, match.start()))
            problems.append(f"{path}:{line_of(match.start())}: opens a file for writing by hand "
                            f"(O_{match.group(1)}) outside the shared writer: {FIX}")
    return problems


def check(root):
    problems = []
    for top in PRODUCT:
        for folder, dirs, files in os.walk(os.path.join(root, top)):
            dirs[:] = sorted(d for d in dirs if d not in ("tests", "build"))
            for name in sorted(files):
                if not name.endswith(SOURCES):
                    continue
                full = os.path.join(folder, name)
                path = os.path.relpath(full, root).replace(os.sep, "/")
                with open(full, errors="replace") as handle:
                    problems.extend(problems_of(path, handle.read()))
    return problems


def self_test():
    """Runs the check on small made-up files; each must report exactly the expected problem, or none."""
    cases = [
        ("the shared writer opening its temporary", SHARED_WRITER,
         'int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0644);\n', None),
        ("a writer of its own beside the shared one", "engine/project/files.cpp",
         'const int fd = ::open(temp.c_str(),\n                    O_WRONLY | O_CREAT | O_EXCL, 0644);\n',
         "engine/project/files.cpp:2: opens a file for writing by hand (O_WRONLY) outside the shared writer"),
        ("a child's output sent to /dev/null", "jov/live/launcher.cpp",
         'posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);\n', None),
        ("a file read through open", "jov/live/disk.cpp", 'const int fd = ::open(p, O_RDONLY | O_CLOEXEC);\n', None),
        ("a C++ stream written then renamed", "editor/prefs.cpp",
         '#include <fstream>\nvoid save() {\n  std::ofstream out(temp);\n  out << text;\n}\n',
         "editor/prefs.cpp:3: a C++ file stream (ofstream) writes and closes inside the C library"),
        ("a C++ stream read", "editor/prefs.cpp", '#include <fstream>\nstd::ifstream in(path);\n', None),
        ("stdio opened for writing", "plugins/state.cpp", 'FILE* f = fopen(path.c_str(), "wb");\n',
         "plugins/state.cpp:1: fopen for writing writes and closes inside the C library"),
        ("stdio opened for appending across lines", "plugins/state.cpp", 'FILE* f = std::fopen(\n  path, "a");\n',
         "plugins/state.cpp:1: fopen for writing"),
        ("stdio opened for reading", "plugins/state.cpp", 'FILE* f = fopen(path.c_str(), "rb");\n', None),
        ("stdio opened for reading and writing", "plugins/state.cpp", 'FILE* f = fopen(path.c_str(), "r+");\n',
         "plugins/state.cpp:1: fopen for writing"),
        ("a write at an offset", "engine/assets/pack.cpp", 'if (::pwrite(fd, data, size, 0) < 0) return false;\n',
         "engine/assets/pack.cpp:1: pwrite changes a file by a call the fault kit does not see"),
        ("a file cut to its size", "engine/core/log.cpp", 'ftruncate(fd, size);\n',
         "engine/core/log.cpp:1: ftruncate changes a file"),
        ("a file cut through the standard library", "runtime/cli/out.cpp", 'fs::resize_file(path, 0, ec);\n',
         "runtime/cli/out.cpp:1: resize_file changes a file"),
        ("a data-only sync", "engine/core/log.cpp", 'while (::fdatasync(fd) != 0) {}\n',
         "engine/core/log.cpp:1: fdatasync changes a file"),
        ("a writable shared mapping", "jov/live/disk.cpp",
         'void* m = ::mmap(nullptr, n, PROT_READ | PROT_WRITE,\n                 MAP_SHARED, fd, 0);\n',
         "jov/live/disk.cpp:2: a shared writable mapping"),
        ("a read-only shared mapping", "jov/live/disk.cpp", 'void* m = ::mmap(nullptr, n, PROT_READ, MAP_SHARED, fd, 0);\n',
         None),
        ("a text helper named like a call", "engine/core/text.cpp",
         'std::string_view s = detail::utf8_truncate(text, 80);\nline.truncate(3);\nthing->fallocate(2);\n'
         'detail::truncate(s, 4);\n', None),
        ("calls named only in comments and texts", "engine/assets/image.cpp",
         '// ftruncate(fd) would cut it; std::ofstream too\n*reason = "can\'t fopen(";\n'
         'const char* raw = R"(pwrite(fd) O_WRONLY)";\n', None),
    ]
    failures = 0
    for what, path, text, expected in cases:
        scratch = tempfile.mkdtemp()
        try:
            os.makedirs(os.path.join(scratch, os.path.dirname(path)), exist_ok=True)
            with open(os.path.join(scratch, path), "w") as handle:
                handle.write(text)
            problems = check(scratch)
        finally:
            shutil.rmtree(scratch)
        ok = not problems if expected is None else len(problems) == 1 and problems[0].startswith(expected)
        if not ok:
            failures += 1
            print(f"self-test failed on {what}: {problems}")
    if failures:
        return 1
    print(f"writers self-test: {len(cases)} cases pass")
    return 0


def main():
    if len(sys.argv) > 1 and sys.argv[1] == "--self-test":
        return self_test()
    root = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else ".")
    problems = check(root)
    for problem in problems:
        print(problem)
    if problems:
        print(f"{len(problems)} place(s) that change a file past the shared writer or the fault kit")
        return 1
    print("writers: product code changes files only through the shared writer and calls the fault kit sees")
    return 0


if __name__ == "__main__":
    sys.exit(main())
