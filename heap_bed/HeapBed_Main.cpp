// HeapBed: loads students into a max-heap with random unique priorities, then removes the five
// with the highest priorities.
//
//   HeapBed STUDENT_FILE [-v]
//
// STUDENT_FILE holds one student a line, no header, fields separated by ';':
//   name;id;gender letter;GPA        for example   Ann Lee;77;F;3.5
// A name may hold spaces and commas. "-v" (exactly, and only as the second argument) turns on the
// heap's trace of every add, removal and swap. Priorities come from a generator seeded by
// TESTBED_SEED when it is set (the same run every time), by the clock otherwise. Without a file
// name the program prints an error and ends with status 1; otherwise it ends with status 0, even
// when the file cannot be opened.
//
// A run of `HeapBed Students.txt` with TESTBED_SEED=2026; these lines stand in
// tests/golden/five_students/expected_stdout:
//
//   |
//   | HEAP TYPE TEST
//   | ==============
//   |
//   |   1) Uploading Ann Lee
//   | Current count: 1, current tree height: 0
//   |
//   |   2) Uploading Bo Park
//   | Current count: 2, current tree height: 1

#include "HeapBed_Main.h"

#include <climits>
#include <cstdio>
#include <cstring>

#include "File_Input_Utility.h"
#include "GeneralUtility.h"
#include "HeapUtility.h"
#include "Observe.h"
#include "Output_Status_Utility.h"
#include "StudentUtility.h"

constexpr int HEAP_CAPACITY = 50;
constexpr int NUM_REMOVALS = 5;

// Room for a student name: 63 characters and the terminator.
constexpr int DRIVER_NAME_SIZE = 64;

// Longest path the system opens, terminator included; a longer file name is never opened.
#ifdef PATH_MAX
constexpr std::size_t MAX_PATH_SIZE = PATH_MAX;
#else
constexpr std::size_t MAX_PATH_SIZE = 4096;
#endif

// Room for one text read from the file.
constexpr int READ_BUFFER_SIZE = MAX_FILE_TEXT_LENGTH + 1;

constexpr char FIELD_DELIMITER = ';';

// Reads the next name into name, cut to DRIVER_NAME_SIZE - 1 characters.
static void privateReadName(char* name) {
  char text[READ_BUFFER_SIZE];
  readStringToDelimiterFromFile(FIELD_DELIMITER, text);
  privateCopyString(name, text, DRIVER_NAME_SIZE);
}

// Reads the fields after the name and adds the student to the heap.
static void privateReadAndAddStudent(const char* name, HeapType* heap, bool verboseFlag) {
  const int studentId = readIntegerFromFile();
  readCharacterFromFile();
  const char gender = readCharacterFromFile();
  readCharacterFromFile();
  const double gpa = readDoubleFromFile();
  addStudentWithData(heap, name, studentId, gender, gpa, verboseFlag);
  OBSERVE_STATE("heap", heap);
}

static void privatePrintUsageError() {
  std::printf("Error: Must provide file name as command line argument\n");
  std::printf("       May also provide -v (after file name) ");
  std::printf("to implement verbose operations\n");
  std::printf("\nProgram Aborted\n");
}

// Removes and prints the top records; a removal that finds the heap empty prints nothing.
static void privateRemoveTopStudents(HeapType* heap, bool verboseFlag) {
  StudentDataType removed;
  char text[STUDENT_TEXT_SIZE];
  for (int count = 0; count < NUM_REMOVALS; count++) {
    if (isEmpty(*heap)) {
      break;
    }
    removeItem(&removed, heap, verboseFlag);
    OBSERVE_STATE("heap", heap);
    studentDataToString(text, removed);
    std::printf("\n%s removed\n", text);
  }
}

// Loads every student of fileName into heap, printing a line per record and the count after it.
// Returns false, printing nothing, when the file cannot be opened.
bool uploadData(const char* fileName, HeapType* heap, bool verboseFlag) {
  int rowNumber = 1;
  if (!openInputFile(fileName)) {
    return false;
  }
  char name[DRIVER_NAME_SIZE];
  privateReadName(name);
  while (!checkForEndOfInputFile()) {
    std::printf("%3d) Uploading %s\n", rowNumber, name);
    rowNumber++;
    privateReadAndAddStudent(name, heap, verboseFlag);
    privateReadName(name);
    std::printf("Current count: %d, current tree height: %d\n\n", heap->size,
                findTreeHeight(heap->size));
  }
  closeInputFile();
  return true;
}

int main(int argc, char* argv[]) {
  std::printf("\nHEAP TYPE TEST\n");
  std::printf("==============\n\n");
  if (argc < 2) {
    privatePrintUsageError();
    return finishStandardOutput("HeapBed", 1);
  }
  HeapType* heap = createHeapType(HEAP_CAPACITY);
  OBSERVE_STATE("heap", heap);
  // The file name is used as given, never cut; one beyond the system's path limit is treated as
  // a file that cannot be opened.
  const char* fileName = argv[1];
  const bool verboseFlag = argc > 2 && privateCompareStrings(argv[2], "-v") == 0;
  if (std::strlen(fileName) < MAX_PATH_SIZE && uploadData(fileName, heap, verboseFlag)) {
    std::printf("========================================");
    std::printf("========================================\n");
    privateRemoveTopStudents(heap, verboseFlag);
  }
  heap = clearHeapType(heap);
  std::printf("\nProgram End\n");
  return finishStandardOutput("HeapBed", 0);
}
