"""HeapBed's generated cases as grader/tests/generators_test.py checks them: the layout of its
data file, the doubles it prints, and the bound a large case passes (each name is described in
that test)."""

DATA = {"separator": ";", "header": None, "doubles": {3: "GPA"}}
PRINTED = [("GPA", 4, 1.0)]  # "%.4f"
RANGES = {"GPA": (0, 4)}
LARGER_THAN = {"records": [("heap_bed/HeapBed_Main.cpp", "HEAP_CAPACITY")]}
