// The text commands of Explore: one line names an operation and its arguments ("insert M",
// "add \"New York\" 55.2 40.1 70.3"), and its answer is plain text. Each program's driver
// (<Program>_Explore.cpp, in the program's folder) defines its structure record and its table of
// operations; this module reads the lines, runs them, keeps the session's script and reports the
// structure after every operation, the same way for every program. One executable holds one
// program's driver.
//
// Rules: a line is words separated by blanks or tabs; a word in double quotes may hold blanks (a
// quote cannot stand inside a word). An empty line and a line starting with '#' do nothing and
// answer "". An unknown operation, a wrong number of words, an unclosed quote or a number that
// does not read answers one line starting with "error: " and changes nothing. Every other line
// runs one operation, which answers what the module answered (refusals included); the line then
// joins the session's script and the structure is reported (OBSERVE_STATE). Two operations every
// program has: "seed N" starts again from an empty structure whose random draws come from N, and
// "help" lists the operations. A session's script starts with its seed, so replaying it in any
// session gives the same answers, the same printed trace and the same states.
//
// What the modules print (traversals, the red-black trace, dumps) goes to standard output as in
// the programs, before the answer is returned.

#ifndef EXPLORE_EXPLORE_COMMAND_H_
#define EXPLORE_EXPLORE_COMMAND_H_

#include <cstdint>
#include <string>
#include <vector>

// The program's structure and whatever its operations keep with it; each driver defines it.
struct ExploreStructureType;

// The words of one line; the first is the operation.
using ExploreWordsType = std::vector<std::string>;

struct ExploreOperationType {
  const char* name;       // the first word of its lines
  const char* arguments;  // what follows the name, for help ("NAME AVG LOW HIGH")
  int minArguments;       // words after the name, at least
  int maxArguments;       // and at most
  // Runs the operation and stores its answer; false, with an "error: " answer and nothing
  // changed, when an argument does not read.
  bool (*run)(ExploreStructureType* structure, const ExploreWordsType& words, std::string* answer);
};

struct ExploreSessionType {
  ExploreStructureType* structure;  // owned; made and released by the driver
  std::uint32_t seed;               // of the last "seed" line, or the session's start
  std::string script;               // every line that ran, one a line, the seed first
};

// Defined by each program's driver.
// Returns a new empty structure whose random draws (if any) come from seed.
ExploreStructureType* createExploreStructure(std::uint32_t seed);
// Releases the structure and all it holds; returns nullptr. Accepts nullptr.
ExploreStructureType* clearExploreStructure(ExploreStructureType* structure);
// The program's operations and their count.
extern const ExploreOperationType EXPLORE_OPERATIONS[];
extern const int EXPLORE_OPERATION_COUNT;
// Reports the whole structure with OBSERVE_STATE (nothing in a build without TESTBED_OBSERVE).
void reportExploreState(const ExploreStructureType* structure);

// Returns a new session on an empty structure drawing from seed; its script is "seed N".
ExploreSessionType* createExploreSession(std::uint32_t seed);

// Releases the session and its structure; returns nullptr. Accepts nullptr.
ExploreSessionType* clearExploreSession(ExploreSessionType* session);

// Runs the first line of text (up to a line break) and returns its answer (see the rules above).
std::string exploreCommand(ExploreSessionType* session, const char* text);

// Runs every line of text in order; returns their answers, each ending with a line break.
std::string exploreScript(ExploreSessionType* session, const char* text);

// Splits line into words; false (words unspecified) for an unclosed quote.
bool splitExploreLine(ExploreWordsType* words, const char* line);

// Reads a whole decimal integer from low to high; false, with an "error: " answer, otherwise.
bool readExploreInteger(const std::string& word, int low, int high, int* value,
                        std::string* answer);

// Reads a whole number as %lf does (inf, nan and hexadecimal included); false, with an "error: "
// answer, otherwise.
bool readExploreReal(const std::string& word, double* value, std::string* answer);

// Reads count numbers from words[first] on into values (readExploreReal); false at the first that
// does not read.
bool readExploreReals(const ExploreWordsType& words, int first, int count, double* values,
                      std::string* answer);

// Reads the fields of a state record after its name, "POPULATION GROWTH MAJORITY" from
// words[first] on (the majority one character); false, with an "error: " answer, otherwise.
bool readExploreStateFields(const ExploreWordsType& words, int first, int* population,
                            double* growth, char* majority, std::string* answer);

// Returns a state record as one answer word: "name/population/growth/majority".
std::string exploreStateText(const char* name, int population, double growth, char majority);

// Reads "COUNT KIND SEED" from words[first] on and fills keys (Explore_Generate.h) with COUNT
// keys from 0 to range - 1, COUNT at most maxCount; false, with an "error: " answer, otherwise.
bool readExploreKeys(const ExploreWordsType& words, int first, int maxCount, int range,
                     std::vector<int>* keys, std::string* answer);

// Returns the text printf would write for format and its values.
std::string formatExplore(const char* format, ...)
#if defined(__GNUC__) || defined(__clang__)
    __attribute__((format(printf, 1, 2)))
#endif
    ;

// Returns text without its final line break (a module's record text as one line of an answer).
std::string exploreLineOf(const char* text);

// Appends to answer the line saying that typed was cut to limit characters by its field, when it
// is longer; nothing otherwise.
void noteExploreCut(std::string* answer, const std::string& typed, int limit);

#endif  // EXPLORE_EXPLORE_COMMAND_H_
