/*
 * Checks the text line and the deep copy of a student record. Records come from makeStudent; the
 * tests then compare the line that textOf returns, or the copied fields, with extreme values that
 * fill the line and the name to their limits.
 */
#include "StudentUtility.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cstring>
#include <string>

#include "Student_Test_Support.h"

namespace {

using student_test::makeStudent;
using student_test::textOf;

TEST(StudentDataToStringTest, WritesTheRecordLine) {
  EXPECT_EQ(textOf(makeStudent("Ann Lee", 77, 'F', 3.5, 42)),
            "Nm: Ann Lee, Id: 77, Gndr: F, GPA: 3.5000, Priority: 42\n");
  // A comma in the name is written as it stands, and the fifth decimal is rounded away: 2.34565
  // gives 2.3457.
  EXPECT_EQ(textOf(makeStudent("Lee, Bo", -3, 'M', 2.34565, 99)),
            "Nm: Lee, Bo, Id: -3, Gndr: M, GPA: 2.3457, Priority: 99\n");
}

TEST(StudentDataToStringTest, TheLongestRecordStillFitsWithItsLineBreak) {
  const std::string name(STUDENT_NAME_SIZE - 1, 'n');
  const StudentDataType student =
      makeStudent(name.c_str(), -2147483647 - 1, 'X', -DBL_MAX, -2147483647 - 1);
  const std::string text = textOf(student);
  // 4 + 127 + 6 + 11 + 8 + 1 + 7 + (1 + 309 + 5) + 12 + 11 + 1 characters.
  EXPECT_EQ(text.size(), 503u);
  // Only the leading 17 of the 309 digits are compared; the size check accounts for the rest.
  const std::string head = "Nm: " + name + ", Id: -2147483648, Gndr: X, GPA: -17976931348623157";
  const std::string tail = ".0000, Priority: -2147483648\n";
  EXPECT_EQ(text.substr(0, head.size()), head);
  EXPECT_EQ(text.substr(text.size() - tail.size()), tail);
}

TEST(DeepCopyStudentDataTest, CopiesAllFiveFields) {
  // Each field starts out different from the source, so one left uncopied fails its check.
  StudentDataType destination = makeStudent("old", 1, 'M', 1.0, 11);
  deepCopyStudentData(&destination, makeStudent("Ann Lee", 77, 'F', 3.5, 42));
  EXPECT_STREQ(destination.name, "Ann Lee");
  EXPECT_EQ(destination.studentId, 77);
  EXPECT_EQ(destination.gender, 'F');
  EXPECT_EQ(destination.gpa, 3.5);
  EXPECT_EQ(destination.priority, 42);
}

TEST(DeepCopyStudentDataTest, AnUnterminatedNameIsCutToItsField) {
  StudentDataType source = makeStudent("Ann Lee", 77, 'F', 3.5, 42);
  // This overwrites the terminator too, so the copy must stop by size.
  std::memset(source.name, 'q', sizeof source.name);  // a record filled by other means
  StudentDataType destination = makeStudent("old", 1, 'M', 1.0, 11);
  deepCopyStudentData(&destination, source);
  EXPECT_EQ(std::string(destination.name), std::string(STUDENT_NAME_SIZE - 1, 'q'));
  EXPECT_EQ(destination.priority, 42);
}

}  // namespace
