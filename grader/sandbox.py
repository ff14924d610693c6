"""Runs one build of a program on one case, sandboxed: bubblewrap gives the run a private file
system (the read-only system files a program needs, its own case folder and /tmp, each a small
tmpfs), its own user, process, network, IPC and host-name namespaces, and an environment of only
what the case sets. grader/stage.c runs first inside it, as PID 1, starts the program with its
limits and reports how it ended and what the folder holds; when it exits, the kernel ends every
process left in the namespace, so no process of a run outlives it.

Nothing of the grader's is visible inside: the program, the stage and the case's files are
copied in from descriptors, not bound from their folders. When the grader runs as root, the
sandbox runs as the unprivileged user nobody (65534), so that the process limit holds.
"""

import hashlib
import os
import selectors
import shutil
import signal
import subprocess
import sys
import tempfile
import time

import cases

HERE = os.path.dirname(os.path.abspath(__file__))
STAGE_SOURCE = os.path.join(HERE, "stage.c")
SANDBOX_USER = 65534
CASE_FOLDER = "/case"
STDERR_KEPT = 64 << 10


class Limits:
    """What one run may use; every field has its default and a make check option."""

    def __init__(self, time=10.0, memory=512 << 20, processes=16, cpu=None,
                 file_size=16 << 20, folder=64 << 20, output=64 << 20, entries=10000):
        self.time = float(time)            # seconds of wall-clock time
        self.memory = int(memory)          # bytes of memory in use, all processes together
        self.processes = int(processes)    # processes at once, the program's own included
        self.cpu = int(cpu if cpu is not None else max(1, round(self.time)))  # CPU seconds each
        self.file_size = int(file_size)    # bytes of each file written
        self.folder = int(folder)          # bytes the case folder holds (and /tmp, apart)
        self.output = int(output)          # bytes of standard output
        self.entries = int(entries)        # files and folders in the case folder (and /tmp)


def megabytes(count):
    """A byte count as the limit messages show it: 512 MB, 64 KB, 100000 bytes."""
    if count % (1 << 20) == 0:
        return f"{count >> 20} MB"
    if count % (1 << 10) == 0:
        return f"{count >> 10} KB"
    return f"{count} bytes"


def limit_message(kind, limits):
    """The one-line text for a limit hit, the same on the console and in both reports."""
    return {
        "memory": f"memory limit {megabytes(limits.memory)} exceeded",
        "time": f"time limit {limits.time:g} s: killed",
        "cpu": f"CPU time limit {limits.cpu} s exceeded",
        "processes": f"process limit {limits.processes} reached",
        "file-size": f"file size limit {megabytes(limits.file_size)} exceeded",
        "folder": f"folder limit {megabytes(limits.folder)} full",
        "files": f"folder limit {limits.entries} files and folders reached: killed",
        "output": f"output limit {megabytes(limits.output)} exceeded: killed",
    }[kind]


def cores():
    """The cores this process may run on (a taskset or a container may give it fewer than the
    machine has): the default number of cases at once."""
    try:
        return len(os.sched_getaffinity(0)) or 1
    except (AttributeError, OSError):
        return os.cpu_count() or 1


class SandboxError(Exception):
    """The machine cannot give a sandbox; the text says why."""


def stage_binary(cache):
    """The stage compiled once per version of its source, kept in the cache folder."""
    with open(STAGE_SOURCE, "rb") as source:
        digest = hashlib.sha256(source.read()).hexdigest()[:16]
    path = os.path.join(cache, f"stage-{digest}")
    if os.access(path, os.X_OK):
        return path
    compiler = os.environ.get("CC") or shutil.which("cc") or shutil.which("gcc") or "clang"
    partial = path + f".{os.getpid()}"
    try:
        os.makedirs(cache, exist_ok=True)
        done = subprocess.run([compiler, "-O2", "-std=c11", "-Wall", "-Wextra", "-o", partial,
                               STAGE_SOURCE], capture_output=True, text=True)
    except OSError as error:
        raise SandboxError(f"the sandbox's first process cannot be built in {cache}: {error}")
    if done.returncode != 0:
        raise SandboxError(f"the sandbox's first process did not compile:\n{done.stderr}")
    os.replace(partial, path)
    return path


def _memory_file(data):
    """A descriptor holding data, read from its start: what bubblewrap copies into the sandbox."""
    fd = os.memfd_create("case-file", 0)
    view = memoryview(data)
    while view:
        view = view[os.write(fd, view):]
    os.lseek(fd, 0, os.SEEK_SET)
    return fd


def _system_mounts():
    """The read-only system folders a dynamically linked program needs, as bubblewrap options."""
    options = ["--ro-bind", "/usr", "/usr"]
    for name in ("bin", "sbin", "lib", "lib32", "lib64", "libx32"):
        path = "/" + name
        if os.path.islink(path):
            options += ["--symlink", os.readlink(path), path]
        elif os.path.isdir(path):
            options += ["--ro-bind", path, path]
    for name in ("ld.so.cache", "ld.so.conf", "ld.so.conf.d", "localtime", "alternatives"):
        options += ["--ro-bind-try", "/etc/" + name, "/etc/" + name]
    return options


class Sandbox:
    """Runs programs in bubblewrap; one object serves every run of a grading."""

    def __init__(self, cache, limits):
        self.limits = limits
        # TESTBED_BWRAP names another bubblewrap (the tests name a missing one).
        self.bwrap = shutil.which(os.environ.get("TESTBED_BWRAP", "bwrap"))
        if not self.bwrap:
            raise SandboxError("bubblewrap (bwrap) is not installed: sh tools/install_deps.sh check")
        self.stage = stage_binary(cache)
        self.as_root = os.geteuid() == 0
        self.mounts = _system_mounts()

    def probe(self):
        """Raises SandboxError with bubblewrap's own words when it cannot make a sandbox here."""
        done = self.run_files(_true_program(), {}, [], b"", {}, "pipe")
        if done["status"] != 0 or done["error"]:
            raise SandboxError("bubblewrap cannot make a sandbox on this machine: "
                               + (done["error"] or f"a trial run ended with {done['status']}"))

    def run(self, executable, case, stdout_mode="pipe", time_limit=None):
        """Runs executable on case (a case dict: files, stdin, args, env); answers a result dict:
        stdout, stderr (its first 64 KB), status (exit code, or minus the signal), files (path
        to bytes, None for a folder, a text for a link or an unreadable entry), limits (the
        kinds hit), seconds, error (the sandbox's own failure, if any)."""
        files = {path: (None if lines is None else b"".join(lines))
                 for path, lines in case["files"].items()}
        with open(executable, "rb") as program:
            code = program.read()
        return self.run_files(code, files, case["args"], b"".join(case["stdin"]), case["env"],
                              stdout_mode, time_limit)

    def run_files(self, code, files, args, stdin, env, stdout_mode, time_limit=None,
                  program="/run/program"):
        """Runs code (the bytes of an executable, copied in as /run/program), or with code None
        the program of that path inside the sandbox (a compiler of /usr, say)."""
        limits = self.limits
        time_limit = time_limit or limits.time
        fds = []
        try:
            options = self._options(code, files, env, fds)
            report_read, report_write = os.pipe()
            fds.append(report_write)
            command = [self.bwrap] + options + [
                "/run/stage", "--report-fd", str(report_write), "--memory", str(limits.memory),
                "--processes", str(limits.processes),
                "--cpu", str(max(limits.cpu, int(time_limit)) if time_limit > limits.time
                             else limits.cpu),
                "--file-size", str(limits.file_size), "--entries", str(limits.entries),
                "--time-limit", str(int(time_limit * 1000)),
                "--stdout", "pipe" if stdout_mode == "file" else stdout_mode,
                "--", program] + list(args)
            return self._supervise(command, fds, report_read, stdin, time_limit,
                                   stdout_mode == "file")
        finally:
            for fd in fds:
                try:
                    os.close(fd)
                except OSError:
                    pass

    def _options(self, code, files, env, fds):
        """bubblewrap's command line: namespaces, system files, the two tmpfs, the copies in."""
        options = ["--unshare-all", "--die-with-parent", "--new-session", "--as-pid-1",
                   "--uid", str(SANDBOX_USER), "--gid", str(SANDBOX_USER)]
        options += self.mounts + ["--proc", "/proc", "--dev", "/dev"]
        options += ["--size", str(self.limits.folder), "--perms", "0755", "--tmpfs", "/tmp"]
        options += ["--size", str(self.limits.folder), "--perms", "0755",
                    "--tmpfs", CASE_FOLDER]
        for path, data in sorted(files.items()):
            target = os.path.join(CASE_FOLDER, path)
            parent = os.path.dirname(path)
            if parent:
                options += ["--perms", "0755", "--dir", os.path.join(CASE_FOLDER, parent)]
            if data is None:
                options += ["--perms", "0755", "--dir", target]
            else:
                fd = _memory_file(data)
                fds.append(fd)
                options += ["--perms", "0644", "--file", str(fd), target]
        for name, data, mode in (("program", code, "0555"), ("stage", self._stage_code(), "0555")):
            if data is None:
                continue
            fd = _memory_file(data)
            fds.append(fd)
            options += ["--perms", mode, "--ro-bind-data", str(fd), "/run/" + name]
        options += ["--remount-ro", "/dev", "--remount-ro", "/", "--chdir", CASE_FOLDER,
                    "--clearenv", "--setenv", "PATH", "/usr/bin:/bin", "--setenv", "LANG", "C"]
        for name, value in env.items():
            options += ["--setenv", name, value]
        return options

    def _stage_code(self):
        if not hasattr(self, "_stage_bytes"):
            with open(self.stage, "rb") as stage:
                self._stage_bytes = stage.read()
        return self._stage_bytes

    def _supervise(self, command, fds, report_read, stdin, time_limit, to_file=False):
        """Starts bubblewrap, feeds standard input, reads the outputs and the report within the
        limits; kills the whole sandbox at the output cap or well past the time limit. With
        to_file, standard output is a file (a memfd, its size held by the file size limit), so
        that a program can tell how many bytes it has written (the observation log's offsets)."""
        limits = self.limits
        stdin_fd = _memory_file(stdin)
        fds.append(stdin_fd)
        stdout_file = _memory_file(b"") if to_file else None
        started = time.monotonic()
        if self.as_root:
            command = [self.stage, "--run-as", str(SANDBOX_USER)] + command
        process = subprocess.Popen(command, stdin=stdin_fd,
                                   stdout=stdout_file if to_file else subprocess.PIPE,
                                   stderr=subprocess.PIPE, pass_fds=tuple(fds),
                                   start_new_session=True)
        for fd in fds:
            os.close(fd)
        fds.clear()
        outputs = {"stdout": bytearray(), "stderr": bytearray(), "report": bytearray()}
        hits = []
        selector = selectors.DefaultSelector()
        if not to_file:
            selector.register(process.stdout, selectors.EVENT_READ, "stdout")
        selector.register(process.stderr, selectors.EVENT_READ, "stderr")
        report = os.fdopen(report_read, "rb", buffering=0)
        selector.register(report, selectors.EVENT_READ, "report")
        deadline = started + time_limit + 5
        try:
            while selector.get_map():
                left = deadline - time.monotonic()
                if left <= 0:
                    hits.append("time")
                    _kill(process)
                    break
                for key, _ in selector.select(min(left, 1.0)):
                    chunk = os.read(key.fileobj.fileno(), 1 << 16)
                    if not chunk:
                        selector.unregister(key.fileobj)
                        continue
                    kept = outputs[key.data]
                    if key.data == "stderr":
                        kept += chunk[:max(0, STDERR_KEPT - len(kept))]
                        continue
                    kept += chunk
                    if key.data == "stdout" and len(kept) > limits.output:
                        del kept[limits.output:]
                        hits.append("output")
                        _kill(process)
                        selector.unregister(key.fileobj)
        finally:
            selector.close()
            report.close()
            if process.stdout:
                process.stdout.close()
            process.stderr.close()
            process.wait()
        if to_file:
            os.lseek(stdout_file, 0, os.SEEK_SET)
            outputs["stdout"] += os.read(stdout_file, limits.output + 1)
            os.close(stdout_file)
            if len(outputs["stdout"]) > limits.output:
                del outputs["stdout"][limits.output:]
                hits.append("output")
        result = _read_report(bytes(outputs["report"]))
        result["stdout"] = bytes(outputs["stdout"])
        result["stderr"] = bytes(outputs["stderr"])
        result["seconds"] = time.monotonic() - started
        for hit in hits:
            if hit not in result["limits"]:
                result["limits"].append(hit)
        if result["status"] is None and not hits:
            result["error"] = (result["stderr"].decode("latin-1").strip()
                               or f"bubblewrap ended with status {process.returncode}")
        _classify_signal(result)
        return result


def _kill(process):
    """Ends the sandbox: bubblewrap first, then (through --die-with-parent) the stage, whose exit
    ends every process of the namespace."""
    try:
        os.killpg(process.pid, signal.SIGKILL)
    except OSError:
        pass


def _classify_signal(result):
    """The limits that a signal of the program itself names: SIGXCPU, SIGXFSZ."""
    status = result["status"]
    if status == -signal.SIGXCPU:
        result["limits"].append("cpu")
    if status == -signal.SIGXFSZ:
        result["limits"].append("file-size")


def _read_report(data):
    """The stage's report as a result dict (status None when there was none)."""
    result = {"status": None, "limits": [], "files": {}, "error": None,
              "peak_memory": 0, "peak_processes": 0, "cpu_ms": 0}
    head, marker, body = data.partition(b"\nentries\n")
    for line in head.decode("latin-1").splitlines():
        key, _, value = line.partition(" ")
        if key == "status":
            how, _, number = value.partition(" ")
            if how == "exited":
                result["status"] = int(number)
            elif how == "signaled":
                result["status"] = -int(number)
        elif key == "limit":
            result["limits"].append(value)
        elif key in ("peak-memory", "peak-processes", "cpu-ms"):
            result[key.replace("-", "_")] = int(value)
    position = 0
    while marker and position < len(body):
        end = body.index(b"\n", position)
        fields = body[position:end].split()
        kind, path_length = fields[0], int(fields[1])
        start = end + 1
        path = body[start:start + path_length].decode("latin-1")
        position = start + path_length
        if kind == b"D":
            result["files"][path + "/"] = None
        elif kind in (b"F", b"L"):
            size = int(fields[2])
            content = body[position:position + size]
            position += size
            result["files"][path] = content if kind == b"F" else \
                ("link to " + content.decode("latin-1"))
        else:
            result["files"][path] = "(unreadable)"
    return result


def _true_program():
    """A program that ends at once with status 0, for the probe."""
    with open(shutil.which("true") or "/bin/true", "rb") as program:
        return program.read()


def make_runner(cache, limits, trusted, command):
    """The sandbox, probed; or, where none can be had, a PlainRunner if the build is trusted.
    Otherwise says why (as command) and exits with status 2."""
    try:
        runner = Sandbox(os.path.join(cache, "stage"), limits)
        runner.probe()
        return runner
    except SandboxError as reason:
        if not trusted:
            print(f"{command}: no sandbox for the submitted build: {reason}\n"
                  "  A submitted build runs only in a sandbox. For a build you trust, "
                  "TRUSTED=1 (--trusted) runs it without one.", file=sys.stderr)
            sys.exit(2)
        print(f"{command}: no sandbox ({reason}); the build is trusted, so it runs "
              "without one", file=sys.stderr)
        return PlainRunner(limits)


def scratch_folder():
    """A private folder of the grader's, where nothing of a sandboxed run can reach."""
    return tempfile.mkdtemp(prefix="grader.")


class PlainRunner:
    """Runs a trusted build without a sandbox (--trusted on a machine that has none): a fresh
    folder, the case's environment alone, the time limit and the output cap; no other limit."""

    def __init__(self, limits):
        self.limits = limits

    def run(self, executable, case, stdout_mode="pipe", time_limit=None):
        self.time_limit = time_limit or self.limits.time
        folder = tempfile.mkdtemp(prefix="grader-plain.")
        try:
            work = os.path.join(folder, "work")
            cases.place_files(case["files"], work)
            return self._run(executable, case, work, stdout_mode)
        finally:
            shutil.rmtree(folder, ignore_errors=True)

    def _run(self, executable, case, work, stdout_mode):
        env = {"PATH": "/usr/bin:/bin", "LANG": "C"}
        env.update(case["env"])
        out = subprocess.PIPE
        kept = tempfile.TemporaryFile() if stdout_mode == "file" else None
        if kept:  # a file, so that the program can tell how much it has written
            out = kept
        elif stdout_mode == "full":
            out = open("/dev/full", "wb")
        elif stdout_mode == "closed-pipe":
            reading, out = os.pipe()  # nobody reads it; SIGPIPE stays ignored, as here
            os.close(reading)
        started = time.monotonic()
        result = {"limits": [], "error": None, "files": {}, "status": None}
        with subprocess.Popen([executable] + list(case["args"]), cwd=work, env=env,
                              stdin=subprocess.PIPE, stdout=out, stderr=subprocess.PIPE,
                              start_new_session=True,
                              restore_signals=stdout_mode != "closed-pipe") as process:
            if out is not subprocess.PIPE and out is not kept:
                out.close() if hasattr(out, "close") else os.close(out)
            try:
                stdout, stderr = process.communicate(b"".join(case["stdin"]),
                                                     timeout=self.time_limit)
            except subprocess.TimeoutExpired:
                os.killpg(process.pid, signal.SIGKILL)
                stdout, stderr = process.communicate()
                result["limits"].append("time")
        result["status"] = process.returncode
        if kept:
            kept.seek(0)
            stdout = kept.read(self.limits.output + 1)
            kept.close()
        result["stdout"] = (stdout or b"")[:self.limits.output]
        if len(stdout or b"") > self.limits.output:
            result["limits"].append("output")
        result["stderr"] = (stderr or b"")[:STDERR_KEPT]
        result["seconds"] = time.monotonic() - started
        for root, dirs, names in os.walk(work):
            for name in dirs:
                result["files"][os.path.relpath(os.path.join(root, name), work) + "/"] = None
            for name in names:
                path = os.path.join(root, name)
                with open(path, "rb") as data:
                    result["files"][os.path.relpath(path, work)] = data.read()
        return result
