"""LinkedListBed's generated cases as grader/tests/generators_test.py checks them: the list beds'
(list_layer/tests/generator_layout.py); the linked list has no bound of its own."""

USES = "list_layer"
