/*
 * Stores requested courses in a heap block whose length is fixed at creation, and renders a single
 * course as text. Both append functions end in addCourseWithData, which fills the record at index
 * size and only then raises size, so a refused course leaves no trace. A list comes from
 * createCourseArray and goes back through clearCourseArray, whose nullptr result can overwrite the
 * caller's handle.
 */
#include "CourseUtilities.h"

#include <cstdio>

#include "BasicUtilities.h"

CourseArrayType* createCourseArray(int capacity) {
  if (capacity < 0) {
    capacity = 0;
  }
  CourseArrayType* courses = new CourseArrayType;
  courses->array = new CourseType[capacity];
  courses->size = 0;
  courses->capacity = capacity;
  return courses;
}

CourseArrayType* clearCourseArray(CourseArrayType* courses) {
  if (courses != nullptr) {
    delete[] courses->array;
    delete courses;
  }
  return nullptr;
}

bool addCourseWithData(CourseArrayType* courses, const char* courseName, int courseSize,
                       bool available) {
  if (courses->size >= courses->capacity) {
    return false;
  }
  CourseType& course = courses->array[courses->size];
  copyString(course.courseName, courseName, COURSE_NAME_SIZE);
  course.courseSize = courseSize;
  course.available = available;
  ++courses->size;
  return true;
}

bool addCourseWithCourse(CourseArrayType* courses, CourseType course) {
  return addCourseWithData(courses, course.courseName, course.courseSize, course.available);
}

void deepCopyCourse(CourseType* destination, CourseType source) {
  copyString(destination->courseName, source.courseName, COURSE_NAME_SIZE);
  destination->courseSize = source.courseSize;
  destination->available = source.available;
}

void setCourseDataString(char* destination, CourseType course) {
  // The longest text has 13 + 15 + 15 + 11 = 54 characters, so COURSE_TEXT_SIZE leaves room for
  // the terminator.
  std::snprintf(destination, COURSE_TEXT_SIZE, "Course Name: %s, Course Size: %3d",
                course.courseName, course.courseSize);
}
