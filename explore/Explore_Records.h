// The records several drivers read from a line or make from generated keys, before a module stores
// them: the state records of the two sorting programs ("NAME POPULATION GROWTH MAJORITY") and the
// temperature records of the search tree and the hash table ("NAME AVG LOW HIGH"). Each program
// keeps its own record type; these hold the values typed or generated, and the module's function
// takes them.
//
// Generated records (Explore_Generate.h, keys 0 to 99999) are named generatedExploreName, so
// their names sort as their keys. A state record's population is its key, its growth the key /
// 100000 and its majority 'D' for an even key, 'R' for an odd one; a temperature record's
// temperatures are 50/40/60.

#ifndef EXPLORE_EXPLORE_RECORDS_H_
#define EXPLORE_EXPLORE_RECORDS_H_

#include <string>
#include <vector>

#include "Explore_Command.h"

struct ExploreStateRecordType {
  std::string name;  // as typed; the module cuts it to its field
  int population;
  double growth;
  char majority;
};

struct ExploreTemperatureRecordType {
  std::string name;  // as typed; the module cuts it to its field
  double avgTemp;
  double lowTemp;
  double highTemp;
};

// Reads "NAME POPULATION GROWTH MAJORITY" from words[1] on (the majority one character); false,
// with an "error: " answer, otherwise.
bool readExploreStateRecord(const ExploreWordsType& words, ExploreStateRecordType* record,
                            std::string* answer);

// Reads "NAME AVG LOW HIGH" from words[1] on; false, with an "error: " answer, otherwise.
bool readExploreTemperatureRecord(const ExploreWordsType& words,
                                  ExploreTemperatureRecordType* record, std::string* answer);

// Generated keys run from 0 to EXPLORE_RECORD_KEY_RANGE - 1, five digits in a name.
constexpr int EXPLORE_RECORD_KEY_RANGE = 100000;

// The generated state record of key.
ExploreStateRecordType generatedExploreState(int key);

// The generated temperature record of key.
ExploreTemperatureRecordType generatedExploreTemperature(int key);

// Reads "COUNT KIND SEED" from words[1] on (COUNT at most maxCount) and fills records with
// make(key) for each generated key, in order; false, with an "error: " answer and records
// unchanged, otherwise.
template <typename Record>
bool readExploreGeneratedRecords(const ExploreWordsType& words, int maxCount, Record (*make)(int),
                                 std::vector<Record>* records, std::string* answer) {
  std::vector<int> keys;
  if (!readExploreKeys(words, 1, maxCount, EXPLORE_RECORD_KEY_RANGE, &keys, answer)) {
    return false;
  }
  records->clear();
  for (const int key : keys) {
    records->push_back(make(key));
  }
  return true;
}

// Returns a module's state record (a type with name, population, growth and majority) as one
// answer word, exploreStateText's "name/population/growth/majority".
template <typename StateRecord>
std::string exploreStateRecordText(const StateRecord& record) {
  return exploreStateText(record.name, record.population, record.growth, record.majority);
}

#endif  // EXPLORE_EXPLORE_RECORDS_H_
