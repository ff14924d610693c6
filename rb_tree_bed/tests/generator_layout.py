"""RbTreeBed's generated cases as grader/tests/generators_test.py checks them: it reads no input,
so every case is of one family."""

FAMILIES = {"ignored input"}
