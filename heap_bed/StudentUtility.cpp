#include "StudentUtility.h"

#include <cstdio>

#include "GeneralUtility.h"

void deepCopyStudentData(StudentDataType* destination, StudentDataType source) {
  privateCopyString(destination->name, source.name, STUDENT_NAME_SIZE);
  destination->studentId = source.studentId;
  destination->gender = source.gender;
  destination->gpa = source.gpa;
  destination->priority = source.priority;
}

void studentDataToString(char* destination, StudentDataType source) {
  // The precision keeps the name read inside its field.
  std::snprintf(destination, STUDENT_TEXT_SIZE,
                "Nm: %.*s, Id: %d, Gndr: %c, GPA: %.4f, Priority: %d\n", STUDENT_NAME_SIZE - 1,
                source.name, source.studentId, source.gender, source.gpa, source.priority);
}
