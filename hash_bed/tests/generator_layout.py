"""HashBed's generated cases as grader/tests/generators_test.py checks them: the layout of its
data file, the doubles it prints, and the bound a large case passes (each name is described in
that test)."""

DATA = {"separator": ",", "header": None, "doubles": {1: "average", 2: "low", 3: "high"}}
PRINTED = [("average", 2, 1.0), ("low", 2, 1.0), ("high", 2, 1.0)]
RANGES = {"average": (20, 75), "low": (-70, 40), "high": (80, 130)}
LARGER_THAN = {"records": [("hash_bed/HashBed_Main.cpp", "NUM_BINS")]}
