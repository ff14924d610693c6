"""A learner's module in place of the suite's: the program compiled again from the suite's own
sources, include folders, definitions and flags (<build>/grader/<Program>.build, which
cmake/ModuleBuild.cmake writes), with each given file in place of the module of its name. The
program's headers, its driver and the I/O library stay the suite's.

The compiler runs in a sandbox of its own (sandbox.py, with the limits below): the sources are
copied in, the program comes back out as the bytes of one file. A module that does not compile is
a result, not a failure of the grader: compile() answers the first errors, each as file:line and
message, with the learner's file named as it was given.
"""

import os
import re
import shutil
import subprocess
import tempfile

import cases
import reports
import sandbox

TOP = cases.TOP
SOURCES = "src"  # where the sources go in the sandbox's case folder
OUTPUT = "out"
# What a compile may use: more than a test run (cc1plus alone takes a few hundred MB).
COMPILE_LIMITS = {"time": 180.0, "memory": 2 << 30, "processes": 16, "cpu": 180,
                  "file_size": 256 << 20, "folder": 512 << 20, "output": 1 << 20,
                  "entries": 10000}
FIRST_ERRORS = 5
# The folders a compiler may come from: those the sandbox holds.
SANDBOX_SYSTEM = ("/usr/", "/bin/", "/lib/")


class ModuleError(Exception):
    """A module build that cannot be asked for (a file that replaces no module, no build file)."""


def build_file(build_dir, program, observed=False):
    """The build file of a program; observed: the one that records the observation marks."""
    return os.path.join(build_dir, "grader", f"{program}{'.observed' if observed else ''}.build")


def read_reference_build(reference, program, observed=False):
    """The build file written beside the suite's build of the program (<build>/bin/PROGRAM):
    <build>/grader/PROGRAM[.observed].build, read."""
    return read_build(build_file(os.path.dirname(os.path.dirname(reference)), program, observed))


def read_build(path):
    """The build file as a dict: compiler, flags, defines, includes (each once, in order),
    sources (target, path) and links."""
    build = {"compiler": None, "flags": [], "defines": [], "includes": [], "sources": [],
             "links": []}
    try:
        with open(path, encoding="utf-8") as lines:
            for line in lines:
                kind, _, value = line.rstrip("\n").partition(" ")
                if kind == "compiler":
                    build["compiler"] = value
                elif kind == "source":
                    target, _, source = value.partition(" ")
                    build["sources"].append((target, source))
                elif kind in ("flag", "define", "include", "link"):
                    kept = build[kind + "s" if kind != "include" else "includes"]
                    if kind != "include" or value not in kept:
                        kept.append(value)
    except OSError as error:
        raise ModuleError(f"no build file {path} ({error.strerror}): make programs writes it")
    if not build["compiler"] or not build["sources"]:
        raise ModuleError(f"the build file {path} names no compiler or no source")
    return build


def replaceable(build, program):
    """The suite's sources a module may replace: all but the driver's (and its state reports), the
    I/O library's and the recorder's."""
    return [path for target, path in build["sources"]
            if target not in (program, "io_utility", "observe_record")]


def plan(build, program, modules):
    """Which suite source each given file replaces: {suite path: given path}. A file whose name
    is none of the program's modules, or two files of one name, raise ModuleError."""
    by_name = {os.path.basename(path): path for path in replaceable(build, program)}
    replaced = {}
    for given in modules:
        name = os.path.basename(given)
        if name not in by_name:
            raise ModuleError(f"{given} replaces none of {program}'s modules: "
                              + ", ".join(sorted(by_name)))
        if by_name[name] in replaced:
            raise ModuleError(f"two files named {name}: {replaced[by_name[name]]} and {given}")
        if not os.path.isfile(given):
            raise ModuleError(f"{given} is not a file")
        replaced[by_name[name]] = given
    return replaced


def _inside(path):
    """A path of the suite's tree as the sandbox holds it."""
    return os.path.join(SOURCES, os.path.relpath(path, TOP))


def _read(path):
    with open(path, "rb") as source:
        return source.read()


def sandbox_files(build, replaced):
    """The case folder of the compile: every source (the given files in place of theirs), every
    header of the include folders, and the empty output folder."""
    files = {OUTPUT: None}
    for _, path in build["sources"]:
        files[_inside(path)] = _read(replaced.get(path, path))
    for folder in build["includes"]:
        if not os.path.isdir(folder):
            continue
        for name in sorted(os.listdir(folder)):
            path = os.path.join(folder, name)
            if os.path.isfile(path) and name.endswith((".h", ".hpp")):
                files[_inside(path)] = _read(path)
    return files


def command(build, program, case="/case"):
    """The compiler's arguments, every path under the case folder (the sandbox's /case)."""
    arguments = list(build["flags"]) + ["-D" + define for define in build["defines"]]
    arguments += ["-I" + os.path.join(case, _inside(folder)) for folder in build["includes"]]
    arguments += [os.path.join(case, _inside(path)) for _, path in build["sources"]]
    arguments += list(build["links"]) + ["-o", os.path.join(case, OUTPUT, program)]
    return arguments


ERROR_LINE = re.compile(
    r"^(?P<file>[^:\n]+):(?P<line>\d+):(?:\d+:)? (?:fatal )?error: (?P<message>.*)$")


def first_errors(stderr, replaced, case="/case"):
    """The compiler's first errors as "file:line: message" (a given file by the name it was given,
    a suite file by its path in the tree), or its last lines when none has that form."""
    names = {os.path.join(case, _inside(path)): given for path, given in replaced.items()}
    sources = os.path.join(case, SOURCES) + "/"
    found = []
    lines = stderr.decode("latin-1").splitlines()
    for line in lines:
        match = ERROR_LINE.match(line)
        if match:
            path = match["file"]
            shown = names.get(path) or path.removeprefix(sources)
            found.append(f"{shown}:{match['line']}: {match['message']}")
        elif "undefined reference" in line or "multiple definition" in line:
            found.append(line.split(": ", 1)[-1] if line.startswith("/") else line)
        if len(found) == FIRST_ERRORS:
            break
    if not found:
        found = [line for line in lines if line.strip()][-FIRST_ERRORS:]
    return [reports.visible_text(line) for line in found]


def compile_program(grading_runner, cache, build, program, replaced):
    """Compiles the program in a sandbox of its own, with the compile's limits, when the grading
    runs in one (grading_runner a sandbox.Sandbox; cache holds the stage); else (a trusted module
    with no sandbox to be had) in a private folder. Answers (executable bytes, None) or (None, the
    first errors)."""
    compiler = os.path.realpath(build["compiler"])
    if not isinstance(grading_runner, sandbox.Sandbox):
        return _compile_plain(build, program, replaced, compiler)
    runner = sandbox.Sandbox(os.path.join(cache, "stage"), sandbox.Limits(**COMPILE_LIMITS))
    if not compiler.startswith(SANDBOX_SYSTEM):
        raise ModuleError(f"the suite's compiler {compiler} is outside /usr: the sandbox that "
                          "compiles a module holds only the system's folders")
    result = runner.run_files(None, sandbox_files(build, replaced), command(build, program), b"",
                              {}, "pipe", program=compiler)
    executable = result["files"].get(os.path.join(OUTPUT, program))
    if result["status"] == 0 and isinstance(executable, bytes) and not result["limits"]:
        return executable, None
    errors = first_errors(result["stderr"], replaced)
    errors += [sandbox.limit_message(kind, runner.limits) for kind in result["limits"]]
    if result.get("error"):
        errors.append("the sandbox: " + reports.visible_text(result["error"]))
    return None, errors or [f"the compiler ended with status {result['status']}"]


def save_executable(code, path):
    """Writes a compiled program where it can be run; answers the path."""
    with open(path, "wb") as out:
        out.write(code)
    os.chmod(path, 0o755)
    return path


def _compile_plain(build, program, replaced, compiler):
    folder = tempfile.mkdtemp(prefix="grader-module.")
    try:
        cases.place_files(sandbox_files(build, replaced), folder)
        done = subprocess.run([compiler] + command(build, program, folder), cwd=folder,
                              capture_output=True, timeout=COMPILE_LIMITS["time"])
        output = os.path.join(folder, OUTPUT, program)
        if done.returncode == 0 and os.path.isfile(output):
            return _read(output), None
        return None, first_errors(done.stderr, replaced, folder) or \
            [f"the compiler ended with status {done.returncode}"]
    except subprocess.TimeoutExpired:
        return None, [f"the compiler took more than {COMPILE_LIMITS['time']:g} s"]
    finally:
        shutil.rmtree(folder, ignore_errors=True)
