"""RbTreeBed's generated cases: generate(rng, case) fills in a case
whose family grader/generators.py has chosen."""

from generators import random_text

# No input to grow large: every case is of one family.
LARGE = False
FAMILY = "ignored input"


def generate(rng, case):
    """Takes no input: arguments and typed text that it must ignore."""
    case["args"] = [random_text(rng, 1, 8) for _ in range(rng.randint(0, 2))]
    case["stdin"] = [random_text(rng, 0, 20).encode("latin-1") + b"\n"
                     for _ in range(rng.randint(0, 2))]
