// Helpers for HeapBed's module tests: a student record built from its fields, and its text line.

#ifndef HEAP_BED_TESTS_STUDENT_TEST_SUPPORT_H_
#define HEAP_BED_TESTS_STUDENT_TEST_SUPPORT_H_

#include <cstring>
#include <string>

#include "StudentUtility.h"

namespace student_test {

// Returns the student with these fields; the name is cut to STUDENT_NAME_SIZE - 1 characters.
inline StudentDataType makeStudent(const char* name, int studentId, char gender, double gpa,
                                   int priority) {
  StudentDataType student;
  std::strncpy(student.name, name, STUDENT_NAME_SIZE - 1);
  student.name[STUDENT_NAME_SIZE - 1] = '\0';
  student.studentId = studentId;
  student.gender = gender;
  student.gpa = gpa;
  student.priority = priority;
  return student;
}

// Returns the line studentDataToString writes for student.
inline std::string textOf(const StudentDataType& student) {
  char text[STUDENT_TEXT_SIZE];
  studentDataToString(text, student);
  return text;
}

}  // namespace student_test

#endif  // HEAP_BED_TESTS_STUDENT_TEST_SUPPORT_H_
