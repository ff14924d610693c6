"""LogSortBed's generated cases: generate(rng, case) fills in a case
whose family grader/generators.py has chosen."""

from generators import state_table, typed_file_name


def generate(rng, case):
    """A state file whose name is typed. The table starts at 10 records and doubles when full, so
    a large file (over 40) makes it grow three times or more."""
    state_table(rng, case, "data.csv", 40, [])
    case["stdin"] = typed_file_name(rng, case, "data.csv", "data.csv")
