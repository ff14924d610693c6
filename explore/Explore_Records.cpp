/*
 * Builds the records that drivers store, either from the words of a line or from a generated key;
 * the readers index words[1] unchecked, so the caller must have checked the word count.
 */
#include "Explore_Records.h"

#include "Explore_Generate.h"

// The temperatures of every generated temperature record.
constexpr double GENERATED_AVG = 50.0;
constexpr double GENERATED_LOW = 40.0;
constexpr double GENERATED_HIGH = 60.0;

bool readExploreStateRecord(const ExploreWordsType& words, ExploreStateRecordType* record,
                            std::string* answer) {
  record->name = words[1];
  return readExploreStateFields(words, 2, &record->population, &record->growth, &record->majority,
                                answer);
}

bool readExploreTemperatureRecord(const ExploreWordsType& words,
                                  ExploreTemperatureRecordType* record, std::string* answer) {
  double temperatures[3] = {0.0, 0.0, 0.0};
  // The numbers go to a local array first, so a word that does not read leaves *record untouched.
  if (!readExploreReals(words, 2, 3, temperatures, answer)) {
    return false;
  }
  *record = {words[1], temperatures[0], temperatures[1], temperatures[2]};
  return true;
}

ExploreStateRecordType generatedExploreState(int key) {
  // Key 7 gives K00007, population 7, growth 0.00007 and 'R'; without the cast the integer
  // division would make every growth 0.
  return {generatedExploreName(key), key, static_cast<double>(key) / EXPLORE_RECORD_KEY_RANGE,
          key % 2 == 0 ? 'D' : 'R'};
}

ExploreTemperatureRecordType generatedExploreTemperature(int key) {
  return {generatedExploreName(key), GENERATED_AVG, GENERATED_LOW, GENERATED_HIGH};
}
