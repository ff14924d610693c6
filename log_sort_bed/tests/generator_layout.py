"""LogSortBed's generated cases as grader/tests/generators_test.py checks them: the layout of its
data file, the doubles it prints, and the bound a large case passes (each name is described in
that test)."""

DATA = {"separator": ",", "header": "State,Population,Growth,Majority", "doubles": {2: "growth"}}
PRINTED = [("growth", 2, 100.0)]
RANGES = {"growth": (-0.05, 0.12)}
# the growing table: more records than it starts with
LARGER_THAN = {"records": [("log_sort_bed/LogSortBed_Main.cpp", "INITIAL_NUM_STATES")]}
EDGE_TYPES_NOTHING = True
MANY_TIES = ("growth", 2, 100.0)
