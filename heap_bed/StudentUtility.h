// One student record of HeapBed: its layout, its copy and its line of text.
//
// Rules: records are plain values. A name holds at most STUDENT_NAME_SIZE - 1 characters; longer
// names are cut when copied in. The record text always ends with a line break and always fits a
// buffer of STUDENT_TEXT_SIZE bytes, whatever the field values.

#ifndef HEAP_BED_STUDENTUTILITY_H_
#define HEAP_BED_STUDENTUTILITY_H_

// Room for a name, terminator included.
constexpr int STUDENT_NAME_SIZE = 128;

// Room for the longest record text: the fixed words, a 127-character name, an int id and
// priority, and a GPA as large as a double gets (309 digits before the point).
constexpr int STUDENT_TEXT_SIZE = 512;

struct StudentDataType {
  char name[STUDENT_NAME_SIZE];  // student name
  int studentId;                 // id number from the data file
  char gender;                   // one-letter gender code
  double gpa;                    // grade point average
  int priority;                  // heap key, unique within a heap, MIN_PRIORITY to MAX_PRIORITY
};

// Copies all five fields of source into *destination.
void deepCopyStudentData(StudentDataType* destination, StudentDataType source);

// Writes "Nm: <name>, Id: <id>, Gndr: <g>, GPA: <gpa, 4 decimals>, Priority: <p>" and a line
// break into destination, which must hold STUDENT_TEXT_SIZE bytes.
void studentDataToString(char* destination, StudentDataType source);

#endif  // HEAP_BED_STUDENTUTILITY_H_
