#!/usr/bin/env python3
"""A model of HashBed's hashing scheme, written from the description at the top of HashUtility.h
and sharing no code with it: used to work out the bins of HashBed's golden cases and of the unit
tests by hand-checkable arithmetic.

  hash_scheme_model.py home NAME CAPACITY      prints the hash words, h and the home bin
  hash_scheme_model.py run EXPECTED_STDOUT     reads the loader lines of a golden case's expected
                                               output (scheme-independent) and prints, after
                                               them, what the rest of HashBed's run must print
  hash_scheme_model.py check EXPECTED_STDOUT   what run prints, compared with the file itself:
                                               exits 1 at the first line that differs (a test)
  hash_scheme_model.py ops CAPACITY            reads "add NAME", "remove NAME" and "show" lines
                                               from standard input; at each "show" prints every
                                               bin, "used NAME", "removed" or "empty" a line, then
                                               "--" (a test compares its own table's bins)

The names and temperatures come from the "State Name: ..." lines, so the model needs no copy of
the file reader; a temperature's two printed decimals are all the dump shows of it too.
"""
import re
import sys

MULTIPLIER = 0x9E3779B97F4A7C15
MASK64 = (1 << 64) - 1
EMPTY, REMOVED, USED = "empty", "removed", "used"


def words_of(name):
    """The 8-byte little-endian words of the name up to and including the terminator's word."""
    data = name + b"\0"
    data += b"\0" * (-len(data) % 8)
    return [int.from_bytes(data[i:i + 8], "little") for i in range(0, len(data), 8)]


def hash_of(name):
    h = 0
    for word in words_of(name):
        h = ((h ^ word) * MULTIPLIER) & MASK64
    return h


def home_of(name, capacity):
    return ((hash_of(name) >> 32) * capacity) >> 32


class Table:
    def __init__(self, capacity):
        self.m = capacity
        self.bins = [(EMPTY, None, None)] * capacity  # (state, name, temperatures)

    def probe_run(self, name):
        """The bins a search looks at, and the bin holding the name (or None). Python compares
        bytes objects by their unsigned byte codes, the order strcmp gives."""
        visited = []
        bin_ = home_of(name, self.m)
        for _ in range(self.m):
            visited.append(bin_)
            state, stored, _ = self.bins[bin_]
            if state == USED:
                if stored == name:
                    return visited, bin_
                if stored > name:
                    return visited, None
            elif state == EMPTY:
                return visited, None
            bin_ = (bin_ + 1) % self.m
        return visited, None

    def plan(self, name, temps):
        """The writes that add a name not stored, and the name's bin; None when the carrying goes
        round the whole table without placing a record."""
        home = home_of(name, self.m)
        carried = (USED, name, temps)
        writes = []
        removed = None  # the first removed bin met since the last bin in use passed
        for step in range(self.m):
            at = (home + step) % self.m
            state, stored, _ = self.bins[at]
            if state == REMOVED:
                if removed is None:
                    removed = at
                continue
            if state == USED and stored < carried[1]:
                removed = None
                continue
            # the walk of the carried record stops: an empty bin or a larger name
            target = at if removed is None else removed
            writes.append((target, carried))
            if removed is not None or state == EMPTY:
                return writes, writes[0][0]
            carried = self.bins[at]
        return None

    def add(self, name, temps, may_rebuild=True):
        _, found = self.probe_run(name)
        if found is not None:
            self.bins[found] = (USED, name, temps)
            return found
        if all(b[0] == USED for b in self.bins):
            return None
        planned = self.plan(name, temps)
        if planned is not None:
            writes, placed = planned
            for at, record in writes:
                self.bins[at] = record
            return placed
        if not may_rebuild:
            return None
        kept = [b for b in self.bins if b[0] == USED]
        self.bins = [(EMPTY, None, None)] * self.m
        for _, n, t in kept:
            self.add(n, t, False)
        return self.add(name, temps, False)

    def remove(self, name):
        _, found = self.probe_run(name)
        if found is None:
            return None
        record = self.bins[found]
        self.bins[found] = (REMOVED, b"***", None)
        return record


def record_text(name, temps):
    return b"%s, Avg: %s, Low: %s, High: %s" % (name, temps[0], temps[1], temps[2])


def dump_and_status(table):
    out = [b"\nHASH TABLE ARRAY DUMP:"]
    for index, (state, name, temps) in enumerate(table.bins):
        if state == USED:
            out.append(b"%2d) %s" % (index + 1, record_text(name, temps)))
        else:
            out.append(b"%2d) Unused" % (index + 1))
    letters = b"".join(b"D" if b[0] == USED else b"U" for b in table.bins)
    runs = [len(r) for r in letters.split(b"U") if r]
    items = letters.count(b"D")
    out.append(b"\nHash Table Status: " + letters)
    out.append(b"D => Data, U => Unused\n")
    out.append(b"         Items in Hash Table: %d" % items)
    out.append(b"     Minimum contiguous bins: %d" % (min(runs) if runs else 0))
    out.append(b"     Maximum contiguous bins: %d" % (max(runs) if runs else 0))
    out.append(b"        Number of empty bins: %d" % (table.m - items))
    return out


LOADER = re.compile(rb"^State Name: (.*) \| Average Temp: *(\S+) \| Lowest Temp: *(\S+) \| "
                    rb"Highest Temp: *(\S+)$")


def run_output(expected_path):
    lines = open(expected_path, "rb").read().split(b"\n")
    end = lines.index(b"     ----- Verbose: End Loading Data From File")
    head = lines[:end + 1]
    table = Table(67)
    for line in head:
        match = LOADER.match(line)
        if match:
            table.add(match.group(1), match.group(2, 3, 4))
    out = head + [b""] + dump_and_status(table)
    out.append(b"\n\nFinding Selected States ----------------------------------")
    for name in (b"Arizona", b"Iowa", b"Minnesota"):
        _, found = table.probe_run(name)
        shown = table.bins[found] if found is not None else (None, b"---", (b"0.00",) * 3)
        out.append(b"Found: " + record_text(shown[1], shown[2]))
    out.append(b"\n\nRemoving Selected States ----------------------------------")
    for name in (b"Texas", b"New Mexico", b"Washington", b"Maryland", b"Florida", b"Quebec"):
        record = table.remove(name)
        if record is None:
            out.append(b"---Failed to remove " + name)
        else:
            out.append(b"---Removed: " + record_text(record[1], record[2]))
    out += dump_and_status(table)
    out.append(b"\nEnd Program\n")
    return b"\n".join(out)


def check(expected_path):
    expected = open(expected_path, "rb").read()
    worked_out = run_output(expected_path)
    if worked_out == expected:
        print("the model prints the case's expected output")
        return 0
    got, want = worked_out.split(b"\n"), expected.split(b"\n")
    for number, (line, wanted) in enumerate(zip(got, want), 1):
        if line != wanted:
            print("line %d: the model prints %r, the case expects %r" % (number, line, wanted))
            return 1
    print("the model prints %d lines, the case expects %d" % (len(got), len(want)))
    return 1


def ops(capacity):
    table = Table(capacity)
    for line in sys.stdin.buffer.read().split(b"\n"):
        if line.startswith(b"add "):
            table.add(line[4:], (b"0",) * 3)
        elif line.startswith(b"remove "):
            table.remove(line[7:])
        elif line == b"show":
            for state, name, _ in table.bins:
                sys.stdout.buffer.write(b"used " + name if state == USED else state.encode())
                sys.stdout.buffer.write(b"\n")
            sys.stdout.buffer.write(b"--\n")


def main():
    if len(sys.argv) == 4 and sys.argv[1] == "home":
        name, capacity = sys.argv[2].encode(), int(sys.argv[3])
        print("words", [hex(w) for w in words_of(name)], "h", hex(hash_of(name)),
              "home", home_of(name, capacity))
    elif len(sys.argv) == 3 and sys.argv[1] == "run":
        sys.stdout.buffer.write(run_output(sys.argv[2]))
    elif len(sys.argv) == 3 and sys.argv[1] == "check":
        sys.exit(check(sys.argv[2]))
    elif len(sys.argv) == 3 and sys.argv[1] == "ops":
        ops(int(sys.argv[2]))
    else:
        sys.exit(__doc__)


if __name__ == "__main__":
    main()
