// The upload of the list programs' state data file, run over whichever engine this test program
// is built with: what each form of file leaves in the list, and what the upload prints.

#include "ListTestBedUtility.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "File_Input_Utility.h"
#include "Test_Support.h"

namespace {

// The label becomes part of the test's name, so it keeps to letters, digits and underscores.
struct UploadCase {
  const char* label;
  std::string content;             // the data file
  std::vector<std::string> names;  // the names the list must hold, in order
  int firstPopulation;             // population of the first record, when there is one
};

class UploadTable : public ::testing::TestWithParam<UploadCase> {};

// Takes no size: the walk ends at the first index getItemAtIndex refuses, so an empty list gives
// no names.
std::vector<std::string> namesOf(DataStructureType list) {
  std::vector<std::string> names;
  StateDataType item{};
  for (int index = 0; getItemAtIndex(item, list, index); index++) {
    names.push_back(item.name);
  }
  return names;
}

// Longer than the 63 characters a name keeps. The parentheses matter: braces would make a string
// of two characters.
const std::string LONG_NAME(80, 'N');

// Every form of file here must upload with true, even an empty one, and print nothing when the
// last argument is false.
TEST_P(UploadTable, LoadsRecordsInFileOrder) {
  const UploadCase& testCase = GetParam();
  test_support::ScratchFile file(testCase.content);
  DataStructureType* list = createDataStructure(10);
  std::string printed = test_support::captureStdout(
      [&] { EXPECT_TRUE(uploadStateRecords(list, file.path().c_str(), false)); });
  EXPECT_EQ(printed, "");
  EXPECT_EQ(namesOf(*list), testCase.names);
  StateDataType first{};
  // Skipped for an empty list, where the case's firstPopulation of 0 is only a filler.
  if (getItemAtIndex(first, *list, 0)) {
    EXPECT_EQ(first.population, testCase.firstPopulation);
  }
  // The upload has to close the input file itself.
  EXPECT_FALSE(checkForInputFileOpen());
  clearDataStructure(list);
}

// The header's text is not checked, so a bare H will do. The CRLF case also ends without a line
// break, and its last record must still be loaded.
INSTANTIATE_TEST_SUITE_P(
    ListTestBed, UploadTable,
    ::testing::Values(
        UploadCase{"two_records",
                   "State,Pop,Growth,Majority\nIowa,3190369,0.05,R\nNew York,2,0.1,D\n",
                   {"Iowa", "New York"},
                   3190369},
        UploadCase{"header_only", "State,Pop,Growth,Majority\n", {}, 0},
        UploadCase{"empty_file", "", {}, 0},
        UploadCase{
            "crlf_and_no_final_break", "H\r\nOhio,7,1.5,R\r\nUtah,8,2.5,R", {"Ohio", "Utah"}, 7},
        UploadCase{
            "name_cut_to_63", "H\n" + LONG_NAME + ",5,0.5,D\n", {LONG_NAME.substr(0, 63)}, 5}),
    [](const ::testing::TestParamInfo<UploadCase>& info) { return std::string(info.param.label); });

// A file that cannot be opened must add no record.
TEST(ListTestBed, UploadOfMissingFileGivesFalseAndLeavesListEmpty) {
  DataStructureType* list = createDataStructure(10);
  EXPECT_FALSE(uploadStateRecords(list, "/nonexistent/StateData.csv", false));
  EXPECT_TRUE(listIsEmpty(*list));
  clearDataStructure(list);
}

TEST(ListTestBed, VerboseUploadEchoesEveryRecordNumberedFromOne) {
  test_support::ScratchFile file("H\nIowa,3190369,0.05,R\nOhio,7,1.5,D\n");
  DataStructureType* list = createDataStructure(10);
  std::string printed =
      test_support::captureStdout([&] { uploadStateRecords(list, file.path().c_str(), true); });
  // Growth is echoed as the stored fraction with six decimals, so 0.05 shows as 0.050000, and the
  // number is padded to three places.
  EXPECT_EQ(printed,
            "[  1] name: Iowa, pop: 3190369, grth: 0.050000, R\n"
            "[  2] name: Ohio, pop: 7, grth: 1.500000, D\n");
  clearDataStructure(list);
}

}  // namespace
