"""SquareSortBed's generated cases as grader/tests/generators_test.py checks them: the layout of
its data file, the doubles it prints, and the bound a large case passes (each name is described
in that test)."""

DATA = {"separator": ",", "header": "State,Population,Growth,Majority", "doubles": {2: "growth"}}
PRINTED = [("growth", 2, 100.0)]  # printDoubleJustified(growth * 100.0, 2, ...)
RANGES = {"growth": (-0.05, 0.12)}
LARGER_THAN = {"records": [("square_sort_bed/SquareSortBed_Main.cpp", "MAX_NUM_STATES")]}
EDGE_TYPES_NOTHING = True
MANY_TIES = ("growth", 2, 100.0)
TIE_FORMS = ("growth", 2, 100.0)
