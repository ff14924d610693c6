"""LinkedListBed's generated cases: the list beds' own (list_layer/tests/case_generator.py)."""

from generators import load_part

generate = load_part("list_layer").generate
