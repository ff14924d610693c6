#include "StudentUtility.h"

#include <cstdio>

void deepCopyStudentData(StudentDataType* destination, StudentDataType source) {
  // A whole-record copy: the name is terminated within its field, as privateCopyString leaves it.
  *destination = source;
  destination->name[STUDENT_NAME_SIZE - 1] = '\0';
}

void studentDataToString(char* destination, StudentDataType source) {
  // The precision keeps the name read inside its field.
  std::snprintf(destination, STUDENT_TEXT_SIZE,
                "Nm: %.*s, Id: %d, Gndr: %c, GPA: %.4f, Priority: %d\n", STUDENT_NAME_SIZE - 1,
                source.name, source.studentId, source.gender, source.gpa, source.priority);
}
