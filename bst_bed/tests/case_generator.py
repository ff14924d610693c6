"""BstBed's generated cases: generate(rng, case) fills in a case
whose family grader/generators.py has chosen."""

from generators import temperatures


def generate(rng, case):
    """StateTempData.csv; the script removes North Carolina, Alabama and Wyoming. The tree has no
    bound; a large file (over 60) repeats state names."""
    temperatures(rng, case, "StateTempData.csv", True, 60,
                 ["North Carolina", "Alabama", "Wyoming"])
