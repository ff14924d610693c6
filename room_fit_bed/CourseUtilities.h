// The requested courses: the course record and a fixed-capacity list of them.
//
// Rules: a list owns one block of capacity records; records are appended at index size and never
// removed, so the list keeps the order in which they came. A full list refuses further records
// and stays unchanged. A course name keeps at most COURSE_NAME_SIZE - 1 characters; a longer one
// is cut when it is stored. clearCourseArray releases block and list and accepts nullptr.

#ifndef ROOM_FIT_BED_COURSEUTILITIES_H_
#define ROOM_FIT_BED_COURSEUTILITIES_H_

constexpr int MAX_NUM_COURSES = 25;

// Bytes of a course name, terminator included.
constexpr int COURSE_NAME_SIZE = 16;

// Bytes a destination of setCourseDataString must hold; the longest text fits.
constexpr int COURSE_TEXT_SIZE = 64;

struct CourseType {
  char courseName[COURSE_NAME_SIZE];
  int courseSize;  // number of students
  bool available;  // true while the course is placed in no room
};

struct CourseArrayType {
  CourseType* array;  // capacity records, the first size in use
  int size;
  int capacity;
};

// Returns a new empty list with room for capacity courses (none for a capacity below 1).
CourseArrayType* createCourseArray(int capacity);

// Releases the block and the list; returns the empty handle.
CourseArrayType* clearCourseArray(CourseArrayType* courses);

// Appends a course; returns false, with the list unchanged, when the list is full.
bool addCourseWithData(CourseArrayType* courses, const char* courseName, int courseSize,
                       bool available);

// Appends a copy of course; returns false, with the list unchanged, when the list is full.
bool addCourseWithCourse(CourseArrayType* courses, CourseType course);

// Copies all three fields of source into destination.
void deepCopyCourse(CourseType* destination, CourseType source);

// Writes "Course Name: %s, Course Size: %3d" into destination (COURSE_TEXT_SIZE bytes).
void setCourseDataString(char* destination, CourseType course);

#endif  // ROOM_FIT_BED_COURSEUTILITIES_H_
