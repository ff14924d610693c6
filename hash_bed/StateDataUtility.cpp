#include "StateDataUtility.h"

#include <cstdio>

#include "GeneralUtility.h"

void setDataNodeFromData(DataNodeType* node, const char* name, double avgTemp, double lowTemp,
                         double highTemp, bool inUse) {
  privateCopyString(node->name, name, STATE_NAME_SIZE);
  node->avgTemp = avgTemp;
  node->lowTemp = lowTemp;
  node->highTemp = highTemp;
  node->inUse = inUse;
}

void setDataNodeFromStruct(DataNodeType* node, DataNodeType source) {
  setDataNodeFromData(node, source.name, source.avgTemp, source.lowTemp, source.highTemp,
                      source.inUse);
}

void setEmptyDataNode(DataNodeType* node) {
  setDataNodeFromData(node, EMPTY_BIN_NAME, 0.0, 0.0, 0.0, false);
}

void stateDataToString(char* destination, DataNodeType node) {
  // The precision keeps the name read inside its field.
  std::snprintf(destination, STATE_TEXT_SIZE, "%.*s, Avg: %0.2f, Low: %0.2f, High: %0.2f",
                STATE_NAME_SIZE - 1, node.name, node.avgTemp, node.lowTemp, node.highTemp);
}
