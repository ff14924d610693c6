#include "StateDataUtility.h"

#include <cstdio>
#include <cstring>

#include "GeneralUtility.h"

void setDataNodeFromData(DataNodeType* node, const char* name, double avgTemp, double lowTemp,
                         double highTemp, bool inUse) {
  privateCopyString(node->name, name, STATE_NAME_SIZE);
  // The rest of the field is zeroed, so that no byte of a record is left unset.
  const int length = privateGetStringLength(node->name);
  std::memset(node->name + length, 0, static_cast<std::size_t>(STATE_NAME_SIZE - length));
  node->avgTemp = avgTemp;
  node->lowTemp = lowTemp;
  node->highTemp = highTemp;
  node->inUse = inUse;
}

void setDataNodeFromStruct(DataNodeType* node, DataNodeType source) {
  // A whole-record copy; the name stays terminated within its field even if source's was not.
  *node = source;
  node->name[STATE_NAME_SIZE - 1] = '\0';
}

void setEmptyDataNode(DataNodeType* node) {
  setDataNodeFromData(node, EMPTY_BIN_NAME, 0.0, 0.0, 0.0, false);
}

void stateDataToString(char* destination, DataNodeType node) {
  // The precision keeps the name read inside its field.
  std::snprintf(destination, STATE_TEXT_SIZE, "%.*s, Avg: %0.2f, Low: %0.2f, High: %0.2f",
                STATE_NAME_SIZE - 1, node.name, node.avgTemp, node.lowTemp, node.highTemp);
}
