#!/usr/bin/env python3
"""The page's table of the observation marks, written from their one list in the C++.

    python3 tools/web_marks.py [TOP]           the module, on standard output
    python3 tools/web_marks.py --check [TOP]   exits 1, saying why, unless web/site/marks.js is it

Reads observe/Observe_Marks.h (one X(MARK, "name", "counter", "meaning", "KIND argument", ...)
entry a mark) and writes web/site/marks.js: MARKS, each mark's name in the log, its macro, its
counter, what it means and its arguments (kind and name), in the order the page's counters list
them. It also refuses a list that observe/Observe.h does not follow: every entry needs its
OBSERVE_<MARK> macro there, and every OBSERVE_<MARK> macro there an entry. tools/web_build.sh
writes the module into the site; the checked-in copy lets the node tests (make web-unit) run
without a browser build, and tests/unit/marks.test.js checks that it is this script's output.
"""

import json
import os
import re
import sys

KINDS = ("position", "key", "number", "word")
PAGE_MODULE = os.path.join("web", "site", "marks.js")


class ListError(Exception):
    pass


def strings(text, at):
    """The adjacent C string literals at text[at:], joined; returns (value, end)."""
    value = ""
    found = False
    while True:
        match = re.compile(r'\s*"((?:[^"\\]|\\.)*)"').match(text, at)
        if not match:
            break
        value += match.group(1).replace('\\"', '"').replace("\\\\", "\\")
        at = match.end()
        found = True
    if not found:
        raise ListError("a string expected at: " + text[at:at + 40].strip())
    return value, at


def read_marks(header_text):
    lines = header_text.split("\n")
    first = [i for i, line in enumerate(lines) if line.startswith("#define OBSERVE_MARKS(X)")]
    if not first:
        raise ListError("no #define OBSERVE_MARKS(X) in observe/Observe_Marks.h")
    # The macro's lines: the first, and each after a line that ends in a backslash.
    last = first[0]
    while lines[last].endswith("\\") and last + 1 < len(lines):
        last += 1
    body = "\n".join(line.rstrip("\\") for line in lines[first[0]:last + 1])
    body = body[len("#define OBSERVE_MARKS(X)"):]
    marks = []
    at = 0
    entry = re.compile(r"\s*X\(\s*([A-Z_]+)\s*,")
    while body[at:].strip():
        match = entry.match(body, at)
        if not match:
            raise ListError("an entry X(MARK, ...) expected at: " + body[at:at + 40].strip())
        at = match.end()
        fields = []
        while True:
            value, at = strings(body, at)
            fields.append(value)
            close = re.compile(r"\s*([,)])").match(body, at)
            if not close:
                raise ListError(match.group(1) + ": ',' or ')' expected")
            at = close.end()
            if close.group(1) == ")":
                break
        if len(fields) < 4:
            raise ListError(match.group(1) + ": a name, a counter, a meaning and an argument")
        marks.append({
            "name": fields[0],
            "macro": "OBSERVE_" + match.group(1),
            "counter": fields[1],
            "meaning": fields[2],
            "arguments": [argument(match.group(1), a) for a in fields[3:]]
        })
    names = [m["name"] for m in marks]
    for name in names:
        if names.count(name) > 1:
            raise ListError("two marks named " + name)
    return marks


def argument(mark, text):
    words = text.split(" ")
    kinds = " ".join(words[:-1]).split(" or ")
    if len(words) < 2 or any(k not in KINDS for k in kinds):
        raise ListError(mark + ": \"" + text + "\" is not KIND argument (kinds: " +
                        ", ".join(KINDS) + ", or two joined by 'or')")
    return {"kind": " or ".join(kinds), "name": words[-1]}


def check_macros(marks, observe_text):
    defined = set(re.findall(r"^#define (OBSERVE_[A-Z_]+)\(", observe_text, re.M))
    # The machinery's own macros, not marks.
    defined -= {m for m in defined if re.match(r"OBSERVE_(MARK|STATE|COUNT_|CHECK_|DECLARE_)", m)}
    listed = {m["macro"] for m in marks}
    for macro in sorted(listed - defined):
        raise ListError(macro + " is listed in observe/Observe_Marks.h but not defined in Observe.h")
    for macro in sorted(defined - listed):
        raise ListError(macro + " is defined in observe/Observe.h but not listed in Observe_Marks.h")


def module(marks):
    lines = [
        "// Written by tools/web_marks.py from observe/Observe_Marks.h, the one list of the marks:",
        "// change that list and run `python3 tools/web_marks.py > web/site/marks.js`.",
        "// clang-format off",
        "export const MARKS = ["
    ]
    for mark in marks:
        lines.append("  " + json.dumps(mark, ensure_ascii=False) + ",")
    lines += ["];", "// clang-format on", ""]
    return "\n".join(lines)


def main(argv):
    check = "--check" in argv
    rest = [a for a in argv if a != "--check"]
    top = rest[0] if rest else os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
    try:
        with open(os.path.join(top, "observe", "Observe_Marks.h"), encoding="utf-8") as f:
            marks = read_marks(f.read())
        with open(os.path.join(top, "observe", "Observe.h"), encoding="utf-8") as f:
            check_macros(marks, f.read())
    except ListError as error:
        print("web_marks.py: " + str(error), file=sys.stderr)
        return 1
    text = module(marks)
    if check:
        with open(os.path.join(top, PAGE_MODULE), encoding="utf-8") as f:
            if f.read() != text:
                print("web_marks.py: " + PAGE_MODULE + " is not what observe/Observe_Marks.h lists: "
                      "run python3 tools/web_marks.py > " + PAGE_MODULE,
                      file=sys.stderr)
                return 1
        return 0
    sys.stdout.write(text)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
