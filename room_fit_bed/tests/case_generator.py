"""RoomFitBed's generated cases: generate(rng, case) fills in a case
whose family grader/generators.py has chosen."""

from generators import (
    BUILDINGS, COURSES, Style, random_text, integer_field, how_many, data_file)


def generate(rng, case):
    """Rooms and courses; few enough that the backtracking search stays quick."""
    family = case["family"]
    style = Style(rng, family)
    if family == "large":  # more than the lists hold (25 each), everything fits: no backtracking
        rooms = [(f"Hall {n}", str(n), "90") for n in range(rng.randint(26, 30))]
        courses = [(f"C {n}", str(rng.randint(1, 90))) for n in range(rng.randint(26, 30))]
    else:
        count = how_many(rng, family, 5, 5)
        rooms = [(rng.choice(BUILDINGS) if rng.random() > 0.1 else random_text(rng, 1, 80),
                  integer_field(rng, 1, 400, style.odd), integer_field(rng, 5, 60, style.odd))
                 for _ in range(count)]
        courses = [(rng.choice(COURSES) if rng.random() > 0.1 else random_text(rng, 1, 30),
                    integer_field(rng, 5, 60, style.odd)) for _ in range(rng.randint(0, 6))]
    texts = ["Building Name, Room Number, Room Capacity"] + [",".join(r) for r in rooms]
    texts += ["End Room Data", "Course Name, Course Size"] + [",".join(c) for c in courses]
    texts += ["End Class Data"]
    if family == "malformed" and rng.random() < 0.2:
        texts = [t for t in texts if not t.startswith("End ")]  # no end markers
    data_file(rng, case, "InputFiles/in_6.txt", style.lines(rng, texts))
