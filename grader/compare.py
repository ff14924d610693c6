"""How a run differs from what was expected: its own trouble (a limit hit, a signal), a golden
case's expected status, outputs and files (and its check.sh, the suite's own script, run here
outside the sandbox over a private copy of what the run left), or the reference's run of the
same generated case. Every text from a run is shown escaped (reports.visible).
"""

import os
import shutil
import signal
import subprocess
import tempfile

import cases
import reports
import sandbox


def trouble(result, limits):
    """The run's own trouble, by name: each limit hit, or the signal that ended it."""
    if result.get("error"):
        return [("sandbox", "the sandbox failed: " + reports.visible_text(result["error"]))]
    found = [(f"limit {kind}", sandbox.limit_message(kind, limits)) for kind in result["limits"]]
    status = result["status"]
    if not found and status is not None and status < 0:
        try:
            name = signal.Signals(-status).name
        except ValueError:
            name = "unknown"
        found.append(("crash", f"ended by signal {-status} ({name})"))
    return found


def compare_runs(reference, actual, limits):
    """How the run differs from the reference's: a list of (kind, text)."""
    problems = [("reference", "the reference build itself: " + text)
                for _, text in trouble(reference, limits)]
    own = trouble(actual, limits)
    problems += own
    if not own and actual["status"] != reference["status"]:
        problems.append(("status", f"exit status {actual['status']}, "
                                   f"expected {reference['status']}"))
    if actual["stdout"] != reference["stdout"]:
        problems.append(("stdout", "standard output differs"))
    if actual["status"] is None:
        return problems  # killed before it could report its folder: nothing more to compare
    for path in sorted(set(reference["files"]) | set(actual["files"])):
        want, got = reference["files"].get(path, ...), actual["files"].get(path, ...)
        shown = reports.visible_text(path)
        if want is ...:
            problems.append((f"file {path}", f"the run left a file {shown} the reference does not"))
        elif got is ...:
            problems.append((f"file {path}", f"the run left no file {shown}"))
        elif want != got:
            problems.append((f"file {path}", f"file {shown} differs"))
    return problems


def difference_lines(kind, reference, actual):
    """The first differing line under a problem of standard output or of a file."""
    if kind == "stdout":
        return reports.first_difference(reference["stdout"], actual["stdout"])
    if kind.startswith("file "):
        want, got = reference["files"].get(kind[5:]), actual["files"].get(kind[5:])
        if isinstance(want, bytes) and isinstance(got, bytes):
            return reports.first_difference(want, got)
    return []


def stderr_lines(result, count=3):
    lines = reports.visible(result["stderr"]).split("\n")
    return ["      standard error: " + line for line in lines[:count] if line]


def run_check_script(case, result, scratch):
    """The case's check.sh (the suite's own script, run here, outside the sandbox) over the run's
    output and files, in a private copy; answers its status and what it printed."""
    folder = tempfile.mkdtemp(dir=scratch)
    try:
        work = os.path.join(folder, "work")
        cases.place_files(result["files"], work)
        with open(os.path.join(folder, "stdout"), "wb") as out:
            out.write(result["stdout"])
        with open(os.path.join(folder, "check.sh"), "wb") as out:
            out.write(case["check_script"])
        done = subprocess.run(["bash", os.path.join(folder, "check.sh"),
                               os.path.join(folder, "stdout")], cwd=work, capture_output=True,
                              timeout=300)
        return done.returncode, done.stdout + done.stderr
    finally:
        shutil.rmtree(folder, ignore_errors=True)


def golden_report(case, result, limits, scratch):
    """The lines shown for a golden case (empty when it passed) and the first reason."""
    lines = [text for _, text in trouble(result, limits)]
    if not lines and result["status"] != case["expected_status"]:
        lines.append(f"exit status {result['status']}, expected {case['expected_status']}")
    if case["expected_stdout"] is not None and result["stdout"] != case["expected_stdout"]:
        lines.append("standard output differs")
        lines += [line.strip("\n") for line in
                  reports.first_difference(case["expected_stdout"], result["stdout"])]
    if case["check_script"] is not None and not lines:
        status, said = run_check_script(case, result, scratch)
        if status != 0:
            lines.append("check.sh rejected the standard output")
            lines += ["| " + line for line in reports.visible(said).split("\n")[:6] if line]
    if case["expected_stderr"] is not None and result["stderr"] != case["expected_stderr"]:
        lines.append("standard error differs")
        lines += reports.first_difference(case["expected_stderr"], result["stderr"])
    for path, data in sorted(case["expected_files"].items()):
        if result["status"] is None:
            break  # killed before it could report its folder
        got = result["files"].get(path)
        if not isinstance(got, bytes):
            lines.append(f"the run left no file {reports.visible_text(path)}")
        elif got != data:
            lines.append(f"file {reports.visible_text(path)} differs")
            lines += reports.first_difference(data, got)
    if not lines:
        return [], ""
    reason = lines[0]
    shown = ["      " + line.lstrip() if not line.startswith("      ") else line for line in lines]
    return shown + stderr_lines(result), reason
