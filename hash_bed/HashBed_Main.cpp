// HashBed: loads state temperature records into a hash table of 67 bins, shows every bin and a
// status report, finds three states, removes six, and shows the table again.
//
//   HashBed            (arguments are ignored)
//
// It reads inData.csv from the working folder: one state a line, no header,
//   name,average,low,high        for example   Iowa,47.8,-2.5,90.25
// Names longer than 63 characters are cut to 63. Quebec, on the removal list, is not a state, so
// its removal fails on the sample data. When inData.csv cannot be opened, only the title and the
// closing line are printed. The exit status is always 0.
//
// A run on the sample data; these lines stand in tests/golden/sample_file/expected_stdout:
//
//   | Finding Selected States ----------------------------------
//   | Found: Arizona, Avg: 60.30, Low: 28.90, High: 95.80
//   | Found: Iowa, Avg: 47.80, Low: 10.40, High: 84.90
//   | Found: Minnesota, Avg: 41.20, Low: 2.60, High: 82.30

#include "HashBed_Main.h"

#include <cstdio>

#include "File_Input_Utility.h"
#include "GeneralUtility.h"
#include "HashUtility.h"
#include "Observe.h"
#include "Output_Status_Utility.h"
#include "StateDataUtility.h"

constexpr int NUM_BINS = 67;
constexpr int AUX_VALUE = 202;
constexpr char FIELD_DELIMITER = ',';

// Room for one text read from the file or one name of the script.
constexpr int TEXT_BUFFER_SIZE = MAX_FILE_TEXT_LENGTH + 1;

const char* const FIND_NAMES[] = {"Arizona", "Iowa", "Minnesota"};
const char* const REMOVE_NAMES[] = {"Texas",    "New Mexico", "Washington",
                                    "Maryland", "Florida",    "Quebec"};

// Reads the next name into name, cut to STATE_NAME_SIZE - 1 characters.
static void privateReadName(char* name) {
  char text[TEXT_BUFFER_SIZE];
  readStringToDelimiterFromFile(FIELD_DELIMITER, text);
  privateCopyString(name, text, STATE_NAME_SIZE);
}

// Reads the temperatures after a name, prints the record line and adds the record.
static void privateReadPrintAndAddState(HashTableType* table, const char* name) {
  const double avgTemp = readDoubleFromFile();
  readCharacterFromFile();
  const double lowTemp = readDoubleFromFile();
  readCharacterFromFile();
  const double highTemp = readDoubleFromFile();
  std::printf("State Name: %s | ", name);
  std::printf("Average Temp: %5.2f | ", avgTemp);
  std::printf("Lowest Temp: %5.2f | ", lowTemp);
  std::printf("Highest Temp: %5.2f\n", highTemp);
  addItemFromData(table, name, avgTemp, lowTemp, highTemp);
  OBSERVE_STATE("bins", table);
}

static void privateShowTable(HashTableType* table) {
  displayHashTable(table);
  showHashTableStatus(*table);
}

static void privateFindStates(HashTableType* table) {
  char name[TEXT_BUFFER_SIZE];
  char text[STATE_TEXT_SIZE];
  DataNodeType query;
  std::printf("\n\nFinding Selected States ----------------------------------\n");
  for (const char* stateName : FIND_NAMES) {
    privateCopyString(name, stateName, TEXT_BUFFER_SIZE);
    getQueryObject(&query, name);
    stateDataToString(text, findItem(table, query));
    OBSERVE_STATE("bins", table);
    std::printf("Found: %s\n", text);
  }
}

static void privateRemoveStates(HashTableType* table) {
  char name[TEXT_BUFFER_SIZE];
  char text[STATE_TEXT_SIZE];
  DataNodeType query;
  DataNodeType removed;
  std::printf("\n\nRemoving Selected States ----------------------------------\n");
  for (const char* stateName : REMOVE_NAMES) {
    privateCopyString(name, stateName, TEXT_BUFFER_SIZE);
    getQueryObject(&query, name);
    const bool wasRemoved = removeState(&removed, *table, query);
    OBSERVE_STATE("bins", table);
    if (wasRemoved) {
      stateDataToString(text, removed);
      std::printf("---Removed: %s\n", text);
    } else {
      std::printf("---Failed to remove %s\n", name);
    }
  }
}

void getQueryObject(DataNodeType* node, const char* name) {
  setDataNodeFromData(node, name, 0.0, 0.0, 0.0, false);
}

HashTableType* uploadData(const char* fileName, int binCount, int auxValue) {
  int recordCount = 0;
  HashTableType* table = initializeHashTable(binCount, auxValue);
  if (!openInputFile(fileName)) {
    return clearHashTable(table);
  }
  std::printf("\n     ----- Verbose: Begin Loading Data From File\n");
  OBSERVE_STATE("bins", table);
  char name[STATE_NAME_SIZE];
  privateReadName(name);
  while (!checkForEndOfInputFile()) {
    privateReadPrintAndAddState(table, name);
    privateReadName(name);
    recordCount++;
  }
  std::printf("\n     ----- Verbose: Items found in file: %d\n", recordCount);
  std::printf("     ----- Verbose: End Loading Data From File\n\n");
  closeInputFile();
  return table;
}

int main() {
  std::printf("\nHASH TABLE TEST PROGRAM\n");
  std::printf("=======================\n");
  HashTableType* table = uploadData("inData.csv", NUM_BINS, AUX_VALUE);
  if (table != nullptr) {
    privateShowTable(table);
    privateFindStates(table);
    privateRemoveStates(table);
    privateShowTable(table);
    table = clearHashTable(table);
  }
  std::printf("\nEnd Program\n");
  return finishStandardOutput("HashBed", 0);
}
