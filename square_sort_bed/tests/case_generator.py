"""SquareSortBed's generated cases: generate(rng, case) fills in a case
whose family grader/generators.py has chosen."""

from generators import state_table, typed_file_name


def generate(rng, case):
    """A state file whose name is typed; North Dakota is looked up, Wyoming removed. The tables
    hold 50 records (MAX_NUM_STATES)."""
    state_table(rng, case, "data.csv", 50, ["North Dakota", "Wyoming"])
    case["stdin"] = typed_file_name(rng, case, "data.csv", "data.csv")
