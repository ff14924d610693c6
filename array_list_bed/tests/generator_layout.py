"""ArrayListBed's generated cases as grader/tests/generators_test.py checks them: the list beds'
(list_layer/tests/generator_layout.py), and a large case past the array's first size too."""

USES = "list_layer"
LARGER_THAN = {"records": [("list_layer/ListTestBedUtility.cpp", "ITERATOR_LAST_INDEX", 1),
                           ("array_list_bed/ArrayListBed_Main.cpp", "INITIAL_NUM_STATES")]}
