"""The list beds' generated cases (ArrayListBed and LinkedListBed): generate(rng, case) fills
in a case whose family grader/generators.py has chosen."""

from generators import LIST_GROWTH_TIES, state_table


def generate(rng, case):
    """StateData.csv for the list beds, which read it by that name. The array list starts at 10
    records and doubles, the linked list has no bound; a large file (over 40) reaches every index
    their scripts take (up to 34)."""
    state_table(rng, case, "StateData.csv", 40, [], LIST_GROWTH_TIES)
