"""CipherBed's generated cases as grader/tests/generators_test.py checks them: its texts are typed
(each name is described in that test), and the checks of its own below."""

MALFORMED = ("crlf",)  # its upload files
EDGE_TYPES_NOTHING = True


def check_large_texts_are_longer_than_a_typed_line(test, cases, constant):
    """A large case's text is longer than a typed line holds."""
    longest = constant("io_utility/Console_IO_Utility.h", "MAX_INPUT_LINE_LENGTH")
    large = [case for _, _, case in cases if case["family"] == "large"]
    test.assertGreater(len(large), 20)
    for case in large:
        test.assertGreater(len(case["stdin"][0].rstrip(b"\n")), longest)


def check_edge_texts_are_short_and_answers_missing(test, cases, constant):
    """An edge case's text is short, and some cases type fewer answers than the program asks."""
    edge = [case for _, _, case in cases if case["family"] == "edge"]
    test.assertTrue(all(not case["stdin"] or len(case["stdin"][0]) <= 6 for case in edge))
    test.assertTrue(any(len(case["stdin"]) < 3 for case in edge))


CHECKS = {"large": [check_large_texts_are_longer_than_a_typed_line],
          "edge": [check_edge_texts_are_short_and_answers_missing]}
