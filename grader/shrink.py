"""Shrinking a failing case: the smallest case found for which a predicate still answers True.

A case is the dict of generators.py: {"family", "files": {path: [bytes lines] or None for a
folder}, "stdin": [bytes lines], "args": [str], "env": {str: str}}. Cases are ordered by
case_key: the bytes of input first, then a canonical serialization of the content, so a change
that keeps the size (the digit 9 made 0) still counts as smaller when its content sorts lower.

shrink() walks down that order greedily. From the current case it tries the simpler versions
that candidates() lists, smallest first, keeps the first one the predicate answers True for and
starts again from it. It knows nothing of running programs: the caller's predicate does.
"""

import copy
import re
import time

# A number as the programs' readers take it: sign, digits, fraction, exponent, blanks around.
NUMBER = re.compile(rb"\s*([-+]?)([0-9]*)(\.[0-9]*)?([eE][-+]?[0-9]+)?\s*")
SEPARATOR = re.compile(rb"([,;])")
LONGEST_STEPPED_NUMBER = 40  # digits; longer numbers only become 0, 1 or their integer part


# --- Size and order -----------------------------------------------------------------------------

def case_size(case):
    """Bytes of the case's input (files, typed input, arguments), the measure shrinking lowers."""
    files = sum(len(b"".join(lines)) for lines in case["files"].values() if lines is not None)
    return files + len(b"".join(case["stdin"])) + sum(len(a) + 1 for a in case["args"])


def record_count(case):
    """Lines of data and typed input, the count shown to the user."""
    files = case["files"].values()
    return sum(len(lines) for lines in files if lines is not None) + len(case["stdin"])


def _count(number):
    """A count as 8 bytes, big-endian, so that counts compare as numbers."""
    return number.to_bytes(8, "big")


def _blob(data):
    """Bytes preceded by their length."""
    return _count(len(data)) + data


def _text(text):
    """A str as a blob of its UTF-8 bytes (lone surrogates kept)."""
    return _blob(text.encode("utf-8", "surrogatepass"))


def serialize(case):
    """The case's content as bytes: equal for equal cases, different for different ones.
    The counts of files, lines and arguments come first (fewer sorts lower), then every path,
    line, argument and variable, each preceded by its length. The family is a label, left out."""
    files = case["files"]
    parts = [_count(len(files)), _count(record_count(case)), _count(len(case["args"]))]
    for path in sorted(files):
        lines = files[path]
        parts.append(_text(path))
        if lines is None:
            parts.append(b"D")
        else:
            parts.append(b"F" + _count(len(lines)) + b"".join(map(_blob, lines)))
    parts.append(_count(len(case["stdin"])) + b"".join(map(_blob, case["stdin"])))
    parts += map(_text, case["args"])
    for name, value in sorted(case["env"].items()):
        parts.append(_text(name) + _text(value))
    return b"".join(parts)


def case_key(case):
    """The total order of cases: size first, then the serialized content."""
    return case_size(case), serialize(case)


# --- Simpler versions of one line ---------------------------------------------------------------

def _split_end(line):
    """A line's body and its line end (CR LF, LF or nothing)."""
    if line.endswith(b"\r\n"):
        return line[:-2], b"\r\n"
    if line.endswith(b"\n"):
        return line[:-1], b"\n"
    return line, b""


def simpler_numbers(field):
    """Simpler forms of a number field: 0, 1, its integer part, and for an integer the values
    between it and zero at halving distances (9 gives 5, 7 and 8). Nothing for other fields."""
    match = NUMBER.fullmatch(field)
    if not match or not re.search(rb"[0-9]", field):
        return []
    sign, digits, fraction, exponent = match.groups()
    sign = b"-" if sign == b"-" else b""
    options = [b"0", b"1", sign + (digits or b"0")]
    if digits and not fraction and not exponent and len(digits) <= LONGEST_STEPPED_NUMBER:
        magnitude = int(digits)
        step = magnitude // 2
        while step >= 1:
            options.append(sign + str(magnitude - step).encode())
            step //= 2
    return options


def shorter_texts(field):
    """Shorter forms of a field: its first half, its second half, its first and last byte."""
    if len(field) < 2:
        return []
    half = len(field) // 2
    return [field[:half], field[half:], field[:1], field[-1:]]


def simpler_fields(line):
    """Versions of one line with its CR LF made LF, or one field (split on ',' or ';')
    shortened or, when a number, simplified."""
    body, end = _split_end(line)
    versions = [body + b"\n"] if end == b"\r\n" else []
    parts = SEPARATOR.split(body)
    for index in range(0, len(parts), 2):
        field = parts[index]
        for option in simpler_numbers(field) + shorter_texts(field):
            if option != field:
                versions.append(b"".join(parts[:index] + [option] + parts[index + 1:]) + end)
    return versions


# --- Simpler versions of a case -----------------------------------------------------------------

def _holders(case):
    """Where lines are kept: each file's path (folders left out), then None for typed input."""
    return [path for path, lines in case["files"].items() if lines is not None] + [None]


def _lines(case, holder):
    """The lines of one holder."""
    return case["stdin"] if holder is None else case["files"][holder]


def _with_lines(case, holder, lines):
    """A copy of the case with one holder's lines replaced; the untouched lists are shared."""
    changed = dict(case)
    if holder is None:
        changed["stdin"] = lines
    else:
        changed["files"] = dict(case["files"])
        changed["files"][holder] = lines
    return changed


def _chunk_sizes(count):
    """All the lines, then halves, quarters ... down to one line."""
    sizes = []
    while count >= 1:
        sizes.append(count)
        count //= 2
    return sizes


def fewer_args(case):
    """The case with one argument dropped, for each argument."""
    for index in range(len(case["args"])):
        changed = dict(case)
        changed["args"] = case["args"][:index] + case["args"][index + 1:]
        yield changed


def fewer_lines(case):
    """The case with a chunk of lines of one file or of the typed input dropped."""
    for holder in _holders(case):
        lines = _lines(case, holder)
        for size in _chunk_sizes(len(lines)):
            for start in range(0, len(lines), size):
                yield _with_lines(case, holder, lines[:start] + lines[start + size:])


def fewer_files(case):
    """The case with one file or folder dropped."""
    for path in case["files"]:
        changed = dict(case)
        changed["files"] = {other: lines for other, lines in case["files"].items() if other != path}
        yield changed


def simpler_lines(case):
    """The case with one line of a file or of the typed input simplified."""
    for holder in _holders(case):
        lines = _lines(case, holder)
        for number, line in enumerate(lines):
            for version in simpler_fields(line):
                yield _with_lines(case, holder, lines[:number] + [version] + lines[number + 1:])


def _ranked(case):
    """(key, candidate) for each distinct candidate whose key is below the case's, by key."""
    own = case_key(case)
    found = {}
    for source in (fewer_args, fewer_lines, fewer_files, simpler_lines):
        for candidate in source(case):
            key = case_key(candidate)
            if key < own:
                found.setdefault(key, candidate)
    return sorted(found.items(), key=lambda item: item[0])


def candidates(case):
    """Every smaller or simpler version of the case, each once, in case_key order."""
    return [candidate for _, candidate in _ranked(case)]


# --- The search ---------------------------------------------------------------------------------

def shrink(case, fails, budget_runs=600, budget_seconds=120):
    """The smallest case found for which fails(case) answers True, and how many times fails was
    called. Greedy: the current case's candidates are tried in key order, none twice over the
    whole search; the first that fails becomes the current case. The search ends when no
    candidate of the current case fails, or after budget_runs calls or budget_seconds seconds."""
    deadline = time.monotonic() + budget_seconds
    tried = {serialize(case)}
    calls = 0
    current = case
    while True:
        for (_, content), candidate in _ranked(current):
            if content in tried:
                continue
            if calls >= budget_runs or time.monotonic() >= deadline:
                return copy.deepcopy(current), calls
            tried.add(content)
            calls += 1
            if fails(copy.deepcopy(candidate)):  # the predicate may change its copy freely
                current = candidate
                break
        else:
            return copy.deepcopy(current), calls
