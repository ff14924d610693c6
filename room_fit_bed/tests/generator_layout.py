"""RoomFitBed's generated cases as grader/tests/generators_test.py checks them: the rooms and
courses its data file holds, and the bounds a large case passes (each name is described in that
test)."""


def counts(texts):
    """The rooms and the courses of a data file (its lines as texts): the lines between each header
    and its end."""
    rooms = courses = 0
    part = None
    for text in texts:
        if text.startswith("Building Name"):
            part = "rooms"
        elif text.startswith("Course Name"):
            part = "courses"
        elif text.startswith("End "):
            part = None
        elif text.strip() and not text.startswith("\x00"):
            rooms += part == "rooms"
            courses += part == "courses"
    return {"rooms": rooms, "courses": courses}


LARGER_THAN = {"rooms": [("room_fit_bed/RoomUtilities.h", "MAX_NUM_ROOMS")],
               "courses": [("room_fit_bed/CourseUtilities.h", "MAX_NUM_COURSES")]}
EDGE_AT_MOST = {"rooms": 2}
