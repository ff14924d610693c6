"""HashBed's generated cases: generate(rng, case) fills in a case
whose family grader/generators.py has chosen."""

from generators import temperatures


def generate(rng, case):
    """inData.csv (no header); the script finds three states and removes six. The table has 67
    bins (NUM_BINS)."""
    temperatures(rng, case, "inData.csv", False, 67,
                 ["Arizona", "Iowa", "Minnesota", "Texas", "New Mexico", "Washington",
                  "Maryland", "Florida", "Quebec"])
