"""tools/programs.tsv for Python: the one reader of the table in this language (tools/programs.sh
is the shell's; the web build writes it for the page as programs.js)."""

import os

TABLE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "programs.tsv")


def read_programs(table=TABLE):
    """The first line of each program of the table, by name, in the table's order: its folder,
    arguments, inputs and typed answers."""
    programs = {}
    with open(table, encoding="utf-8") as rows:
        for line in rows:
            if line.startswith("#") or not line.strip():
                continue
            name, folder, arguments, inputs, answers = line.rstrip("\n").split("\t")[:5]
            if name not in programs:
                programs[name] = {
                    "folder": folder,
                    "args": [] if arguments == "-" else arguments.split(),
                    "inputs": [] if inputs == "-" else inputs.split(","),
                    "answers": None if answers == "-" else answers,
                }
    return programs
