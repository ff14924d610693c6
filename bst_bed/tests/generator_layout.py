"""BstBed's generated cases as grader/tests/generators_test.py checks them: the layout of its data
file, the doubles it prints, and the bound a large case passes (each name is described in that
test)."""

from generators import STATES

DATA = {"separator": ",", "header": "State,AvgTemp,LowTemp,HighTemp",
        "doubles": {1: "average", 2: "low", 3: "high"}}
PRINTED = [("average", 2, 1.0), ("low", 2, 1.0), ("high", 2, 1.0)]  # "%5.2f", "%0.2f"
RANGES = {"average": (20, 75), "low": (-70, 40), "high": (80, 130)}
# the tree has no bound: more than the 50 states (names repeat)
LARGER_THAN = {"records": [len(STATES)]}
