#!/usr/bin/env python3
"""The page's table of each program's own modules, written from tools/programs.tsv.

    python3 tools/web_program_folders.py [TOP]           the module, on standard output
    python3 tools/web_program_folders.py --check [TOP]   exits 1, saying why, unless
                                                       web/site/program_folders.js is it

Each program of the table keeps its page's parts in its folder: FOLDER/web/bed.js (the bed that
reads its printed steps, draws its models and replays its marks) and FOLDER/web/explore.js (the
operations it offers in Explore). The module imports each by its "#programs/" name, which the
page's import map (index.html) and node's (package.json at the top) both resolve: to the site's
programs/ folder, where tools/web_build.sh copies each FOLDER/web/, and to the tree's top. It
exports BEDS and EXPLORE, by program name, in the table's order. The checked-in copy lets the node
tests (make web-unit) run without a browser build; tests/unit/program_folders.test.js checks that
it is this script's output.
"""

import os
import sys

sys.dont_write_bytecode = True  # no __pycache__ left in the source tree
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from programs_table import read_programs  # noqa: E402

PAGE_MODULE = os.path.join("web", "site", "program_folders.js")
PARTS = (("bed", "BEDS"), ("explore", "EXPLORE"))


def module(top):
    """The text of the page's module for the tree at top; raises OSError naming a missing part."""
    programs = read_programs(os.path.join(top, "tools", "programs.tsv"))
    lines = [
        "// Written by tools/web_program_folders.py from tools/programs.tsv: each program's page bed",
        "// (FOLDER/web/bed.js) and Explore operations (FOLDER/web/explore.js), by program name.",
    ]
    imports = []
    for index, (name, program) in enumerate(programs.items()):
        for part, _ in PARTS:
            relative = program["folder"] + "/web/" + part + ".js"
            if not os.path.isfile(os.path.join(top, relative)):
                raise OSError(name + ": no " + part + " module " + relative)
            imports.append((relative, 'import %s%d from "#programs/%s";' % (part, index, relative)))
    # In the order of the files, as clang-format keeps imports.
    lines += [line for _, line in sorted(imports)]
    for part, table in PARTS:
        lines.append("")
        lines.append("export const %s = {" % table)
        for index, name in enumerate(programs):
            lines.append("  %s: %s%d," % (name, part, index))
        lines.append("};")
    return "\n".join(lines) + "\n"


def main(args):
    check = args[:1] == ["--check"]
    if check:
        args = args[1:]
    top = args[0] if args else os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    try:
        text = module(top)
    except OSError as error:
        print("web_program_folders: %s" % error, file=sys.stderr)
        return 1
    if not check:
        sys.stdout.write(text)
        return 0
    try:
        with open(os.path.join(top, PAGE_MODULE), encoding="utf-8") as page:
            current = page.read()
    except OSError as error:
        print("web_program_folders: %s" % error, file=sys.stderr)
        return 1
    if current != text:
        print("web_program_folders: %s is not what tools/programs.tsv and the folders give: run "
              "python3 tools/web_program_folders.py >%s" % (PAGE_MODULE, PAGE_MODULE), file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
