// One bin of HashBed's table: a state's temperature record, or an empty bin.
//
// Rules: records are plain values. A name holds at most STATE_NAME_SIZE - 1 characters; longer
// names are cut when set. inUse alone tells whether the bin holds data. The record text always
// fits STATE_TEXT_SIZE bytes, whatever the field values.

#ifndef HASH_BED_STATEDATAUTILITY_H_
#define HASH_BED_STATEDATAUTILITY_H_

// Room for a state name, terminator included.
constexpr int STATE_NAME_SIZE = 64;

// The name of an empty bin.
constexpr const char* EMPTY_BIN_NAME = "---";

// Most characters "%0.2f" writes for a double: a sign, 309 digits, the point and two decimals.
constexpr int MAX_TEMPERATURE_TEXT_LENGTH = 313;

// Room for the longest record text: the name, the fixed words and three temperatures.
constexpr int STATE_TEXT_SIZE = STATE_NAME_SIZE + 22 + 3 * MAX_TEMPERATURE_TEXT_LENGTH;

struct DataNodeType {
  char name[STATE_NAME_SIZE];  // state name, the key
  double avgTemp;              // average temperature
  double lowTemp;              // lowest temperature
  double highTemp;             // highest temperature
  bool inUse;                  // true when the bin holds a record
};

// Sets all five fields; the name is cut to STATE_NAME_SIZE - 1 characters and the rest of its
// field is zeroed.
void setDataNodeFromData(DataNodeType* node, const char* name, double avgTemp, double lowTemp,
                         double highTemp, bool inUse);

// Copies all five fields of source (the whole record); the name stays terminated in its field.
void setDataNodeFromStruct(DataNodeType* node, DataNodeType source);

// Makes node an empty bin: EMPTY_BIN_NAME, 0.0, 0.0, 0.0, not in use.
void setEmptyDataNode(DataNodeType* node);

// Writes "<name>, Avg: <avg>, Low: <low>, High: <high>" (two decimals each, no line break) into
// destination, which must hold STATE_TEXT_SIZE bytes.
void stateDataToString(char* destination, DataNodeType node);

#endif  // HASH_BED_STATEDATAUTILITY_H_
