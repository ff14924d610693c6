// BstBed: loads state temperature records into a binary search tree and runs a fixed script over
// it: an in-order display, a deep copy and its display, then three removals (North Carolina,
// Alabama, Wyoming), each followed by a preorder, postorder or in-order display.
//
// Run it with no arguments in a folder that holds "StateTempData.csv". That file starts with a
// header line, which is ignored; every further line is one state:
//   name,average temperature,lowest temperature,highest temperature
//   Alabama,62.8,-27,112
// A name longer than 31 characters is cut to 31. A state named twice keeps its later data.
// A missing file, or one with no record, ends the run after an error line. The exit status is 0.
//
// A run on the sample data; these lines stand in tests/golden/sample_file/expected_stdout:
//
//   |
//   | Binary Search Tree Test Program
//   | ===============================
//   |
//   | Begin Loading Data From File
//   |  1) State name: Missouri, Avg Temp: 54.50, Low Temp: -40.00, High Temp: 118.00
//   |  2) State name: Georgia, Avg Temp: 63.50, Low Temp: -17.00, High Temp: 112.00

#include "BstBed_Main.h"

#include <cstdio>

#include "BST_Utility.h"
#include "File_Input_Utility.h"
#include "Observe.h"
#include "Output_Status_Utility.h"

// Size of the buffer that holds the data file's name.
constexpr int FILE_NAME_SIZE = 64;

int getDataFromFile(const char* fileName, StateNodeType** rootPtr) {
  const bool verbose = true;
  char text[MAX_FILE_TEXT_LENGTH + 1];
  StateNodeType record;
  int count = 0;
  setStateNodeToEmpty(&record);
  if (!openInputFile(fileName)) {
    return 0;
  }
  OBSERVE_STATE("tree", *rootPtr);
  if (verbose) {
    std::printf("\nBegin Loading Data From File\n");
  }
  readStringToLineEndFromFile(text);
  readStringToDelimiterFromFile(',', text);
  privateCopyString(record.name, text);
  while (!checkForEndOfInputFile()) {
    record.avgTemp = readDoubleFromFile();
    readCharacterFromFile();
    record.lowTemp = readDoubleFromFile();
    readCharacterFromFile();
    record.highTemp = readDoubleFromFile();
    *rootPtr = insert(*rootPtr, record);
    OBSERVE_STATE("tree", *rootPtr);
    if (verbose) {
      std::printf("%2d) State name: %s, ", count + 1, record.name);
      std::printf("Avg Temp: %5.2f, ", record.avgTemp);
      std::printf("Low Temp: %5.2f, ", record.lowTemp);
      std::printf("High Temp: %5.2f\n", record.highTemp);
    }
    readStringToDelimiterFromFile(',', text);
    privateCopyString(record.name, text);
    ++count;
  }
  if (verbose) {
    std::printf("End Loading Data From File\n\n");
  }
  closeInputFile();
  return count;
}

// Removes stateName from the tree and prints what was removed. The receiving record starts
// empty, so a state that is not in the tree shows as the empty record.
static void privateRemoveAndShow(StateNodeType** rootPtr, const char* stateName) {
  StateNodeType key;
  StateNodeType removed;
  char text[STATE_TEXT_SIZE];
  setStateNodeToEmpty(&key);
  setStateNodeToEmpty(&removed);
  std::printf("\nRemoving %s\n", stateName);
  privateCopyString(key.name, stateName);
  OBSERVE_STATE("tree", *rootPtr);
  removeItem(rootPtr, &removed, key);
  OBSERVE_STATE("tree", *rootPtr);
  stateDataToString(text, removed);
  std::printf("Removed from Tree: %s\n", text);
}

int main() {
  char fileName[FILE_NAME_SIZE] = "StateTempData.csv";
  StateNodeType* tree = nullptr;
  StateNodeType* copy = nullptr;
  int counter = 0;

  std::printf("\nBinary Search Tree Test Program\n");
  std::printf("===============================\n");
  initializeBST(&tree);
  initializeBST(&copy);

  if (getDataFromFile(fileName, &tree) <= 0) {
    std::printf("\nERROR: Data not found - program aborted\n");
  } else {
    OBSERVE_STATE("tree", tree);
    std::printf("\nIn order traversal: \n");
    counter = 0;
    displayInOrder(tree, &counter);

    std::printf("\nCreating duplicate tree\n");
    OBSERVE_STATE("tree", tree);
    copy = copyTree(tree);
    OBSERVE_STATE("copy", copy);
    std::printf("\nInorder Display of copied tree:\n");
    counter = 0;
    displayInOrder(copy, &counter);

    privateRemoveAndShow(&tree, "North Carolina");
    std::printf("\nPreorder Display:\n");
    counter = 0;
    displayPreOrder(tree, &counter);

    privateRemoveAndShow(&tree, "Alabama");
    std::printf("\nPostorder Display:\n");
    counter = 0;
    displayPostOrder(tree, &counter);

    privateRemoveAndShow(&tree, "Wyoming");
    std::printf("\nInorder Display:\n");
    counter = 0;
    displayInOrder(tree, &counter);
  }

  tree = clearTree(tree);
  copy = clearTree(copy);
  std::printf("\nEnd Program\n");
  return finishStandardOutput("BstBed", 0);
}
