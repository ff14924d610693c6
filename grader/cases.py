"""The cases a grading runs, as plain data read before any submitted build runs: the golden cases
of a program's tests/golden/ folder and the sample run that the probe uses. A case is a dict:
files (path to a list of byte lines, None for a folder), stdin (byte lines), args, env; a golden
case adds what it expects. Also the saving of a failing case as a golden-case folder, and the
hash that shows the golden cases and the reference build unchanged after a grading.
"""

import base64
import hashlib
import json
import os
import shutil
import subprocess
import sys
import tempfile

TOP = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(TOP, "tools"))
import programs_table  # noqa: E402


def read_programs():
    """The first line of each program in tools/programs.tsv: folder, arguments, inputs, answers."""
    return programs_table.read_programs(os.path.join(TOP, "tools", "programs.tsv"))


def golden_folder(program):
    return os.path.join(TOP, read_programs()[program]["folder"], "tests", "golden")


def case_folder(program, name):
    """A case named on a command line: a path (a kept failing case), or a golden case's name."""
    return name if os.sep in name else os.path.join(golden_folder(program), name)


def _read(path, mode="rb"):
    with open(path, mode) as source:
        return source.read()


def _optional(folder, name):
    path = os.path.join(folder, name)
    return _read(path) if os.path.isfile(path) else None


def folder_files(folder):
    """Every file and folder under folder as case files: path to [bytes] (None for a folder)."""
    files = {}
    for root, dirs, names in os.walk(folder):
        for name in dirs:
            files[os.path.relpath(os.path.join(root, name), folder)] = None
        for name in names:
            path = os.path.join(root, name)
            files[os.path.relpath(path, folder)] = [_read(path)]
    return files


# Where the files that golden cases' setup.sh scripts write are kept between gradings (set by
# check.py; None keeps nothing).
SETUP_CACHE = None


def _input_files(case_dir):
    """The case's input files, after its setup.sh (run here, by the grader, never sandboxed:
    it is the suite's own script) has written the large ones; kept by the case's hash."""
    inputs = os.path.join(case_dir, "input")
    setup = os.path.join(case_dir, "setup.sh")
    if not os.path.isfile(setup):
        return folder_files(inputs) if os.path.isdir(inputs) else {}
    kept = SETUP_CACHE and os.path.join(SETUP_CACHE, tree_hash(case_dir)[:32] + ".json")
    if kept and os.path.isfile(kept):
        with open(kept, encoding="ascii") as source:
            return {path: None if data is None else [base64.b64decode(data)]
                    for path, data in json.load(source).items()}
    files = _run_setup(inputs, setup)
    if kept:
        try:
            os.makedirs(SETUP_CACHE, exist_ok=True)
            partial = f"{kept}.{os.getpid()}"
            with open(partial, "w", encoding="ascii") as out:
                json.dump({path: None if lines is None else
                           base64.b64encode(b"".join(lines)).decode("ascii")
                           for path, lines in files.items()}, out)
            os.replace(partial, kept)
        except OSError:
            pass  # a folder this user cannot write: the files are made again next time
    return files


def _run_setup(inputs, setup):
    """Runs setup.sh in a fresh folder holding the case's inputs; answers every file there."""
    work = tempfile.mkdtemp(prefix="grader-setup.")
    try:
        if os.path.isdir(inputs):
            shutil.copytree(inputs, work, dirs_exist_ok=True)
        subprocess.run(["bash", setup], cwd=work, check=True, stdout=subprocess.DEVNULL)
        return folder_files(work)
    finally:
        shutil.rmtree(work, ignore_errors=True)


def _lines(data):
    """The lines of a file of one value a line (the last line break optional)."""
    if not data:
        return []
    text = data.decode("latin-1")
    return (text[:-1] if text.endswith("\n") else text).split("\n")


def load_golden(case_dir):
    """One golden case, read whole: its run and what it expects."""
    name = os.path.basename(case_dir.rstrip("/"))
    args = _optional(case_dir, "args")
    env = _optional(case_dir, "env")
    stdin = _optional(case_dir, "stdin") or b""
    status = _optional(case_dir, "expected_status")
    stdout_to = _optional(case_dir, "stdout_to")
    expected_files = os.path.join(case_dir, "expected_files")
    case = {
        "name": name, "family": "golden",
        "files": _input_files(case_dir),
        "stdin": stdin.splitlines(keepends=True),
        "args": _lines(args),
        "env": dict(line.split("=", 1) for line in (env or b"").decode("latin-1").splitlines()
                    if line.strip() and "=" in line),
        "expected_stdout": _optional(case_dir, "expected_stdout"),
        "expected_stderr": _optional(case_dir, "expected_stderr"),
        "expected_status": int(status.strip() or b"0") if status is not None else 0,
        "expected_files": {path: lines[0] for path, lines in folder_files(expected_files).items()
                           if lines is not None} if os.path.isdir(expected_files) else {},
        "check_script": _optional(case_dir, "check.sh"),
        "stdout_to": None,
        "timeout": float(_optional(case_dir, "timeout") or 0) or None,
    }
    if stdout_to is not None:
        target = stdout_to.decode("latin-1").splitlines()[0].strip()
        case["stdout_to"] = "closed-pipe" if target == "closed pipe" else \
            "full" if target == "/dev/full" else target
    return case


def load_golden_cases(program, names=()):
    """The program's golden cases (only those named, when names are given), in name order."""
    folder = golden_folder(program)
    chosen = names or sorted(entry for entry in os.listdir(folder)
                             if os.path.isdir(os.path.join(folder, entry)))
    return [load_golden(os.path.join(folder, name)) for name in chosen]


def sample_case(program):
    """The sample run of the program: every file of data/, its typed answers and arguments."""
    sample = read_programs()[program]
    case = {"files": folder_files(os.path.join(TOP, "data")), "args": sample["args"],
            "env": {"TESTBED_SEED": "1"}, "stdin": [], "family": "sample"}
    if sample["answers"]:
        case["stdin"] = case["files"][sample["answers"]]
    return case


def serialize(case):
    """A canonical byte form of a case's run (files, typed input, arguments, environment)."""
    parts = []
    for path in sorted(case["files"]):
        lines = case["files"][path]
        data = b"<folder>" if lines is None else b"".join(lines)
        parts += [b"F", path.encode("latin-1"), str(len(data)).encode(), data]
    parts += [b"I", b"".join(case["stdin"])]
    parts += [b"A"] + [a.encode("latin-1") for a in case["args"]]
    parts += [b"E"] + [f"{k}={v}".encode("latin-1") for k, v in sorted(case["env"].items())]
    return b"\0".join(parts)


def file_hash(path):
    digest = hashlib.sha256()
    with open(path, "rb") as source:
        for block in iter(lambda: source.read(1 << 20), b""):
            digest.update(block)
    return digest.hexdigest()


def tree_hash(folder):
    """One hash over every path and byte under folder: unchanged means untouched."""
    digest = hashlib.sha256()
    for root, dirs, names in os.walk(folder):
        dirs.sort()
        for name in sorted(names):
            path = os.path.join(root, name)
            digest.update(os.path.relpath(path, folder).encode() + b"\0")
            digest.update(file_hash(path).encode())
    return digest.hexdigest()


def place_files(files, folder):
    """Writes case files (or a run's files: path to bytes) under folder; links and unreadable
    entries of a run are left out."""
    os.makedirs(folder, exist_ok=True)
    for path, content in files.items():
        target = os.path.join(folder, path)
        if content is None or path.endswith("/"):
            os.makedirs(target, exist_ok=True)
            continue
        if isinstance(content, str):
            continue
        os.makedirs(os.path.dirname(target), exist_ok=True)
        with open(target, "wb") as out:
            out.write(b"".join(content) if isinstance(content, list) else content)


def save_case(case, reference, folder):
    """The case as a golden-case folder, what the reference did as its expected results."""
    shutil.rmtree(folder, ignore_errors=True)
    place_files(case["files"], os.path.join(folder, "input"))
    with open(os.path.join(folder, "stdin"), "wb") as out:
        out.write(b"".join(case["stdin"]))
    with open(os.path.join(folder, "args"), "w", encoding="latin-1") as out:
        out.write("".join(a + "\n" for a in case["args"]))
    with open(os.path.join(folder, "env"), "w", encoding="latin-1") as out:
        out.write("".join(f"{k}={v}\n" for k, v in case["env"].items()))
    with open(os.path.join(folder, "expected_stdout"), "wb") as out:
        out.write(reference["stdout"])
    with open(os.path.join(folder, "expected_status"), "w") as out:
        out.write(f"{reference['status']}\n")
    for path, data in reference["files"].items():
        given = case["files"].get(path)
        if isinstance(data, bytes) and (given is None or b"".join(given) != data):
            target = os.path.join(folder, "expected_files", path)
            os.makedirs(os.path.dirname(target), exist_ok=True)
            with open(target, "wb") as out:
                out.write(data)
