"""The list beds' generated cases (ArrayListBed and LinkedListBed) as
grader/tests/generators_test.py checks them: the layout of their data file, the doubles they
print, and the bound a large case passes (each name is described in that test). Each list
program's own layout uses these."""

DATA = {"separator": ",", "header": "State,Population,Growth,Majority", "doubles": {2: "growth"}}
# the list beds print no growth in their runs; displayData would with "%f"
PRINTED = [("growth", 2, 100.0), ("growth", 6, 1.0)]
RANGES = {"growth": (-0.05, 0.12)}
# past the list scripts' last index
LARGER_THAN = {"records": [("list_layer/ListTestBedUtility.cpp", "ITERATOR_LAST_INDEX", 1)]}
