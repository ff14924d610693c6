/*
 * Runs typed lines against a session's structure and returns the answers as text. exploreCommand
 * splits a line, answers help itself and passes the rest to the seed command or to an operation
 * from the driver's EXPLORE_OPERATIONS table. A line that ran is added to the session's script and
 * the state is reported; a failed line does neither. The driver's handlers use the reading
 * functions, which return false and leave an error answer when a word does not fit, and
 * formatExplore for their texts.
 */
#include "Explore_Command.h"

#include <climits>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "Explore_Generate.h"

// The seeds a "seed" line accepts: any 32-bit value, as TESTBED_SEED does.
constexpr long long MAX_SEED = 4294967295LL;

static bool privateIsBlank(char character) { return character == ' ' || character == '\t'; }

static std::string privateHelpText() {
  // These two commands are handled here and are not in the driver's table, so they are listed by
  // hand.
  std::string text = "seed N\nhelp";
  for (int index = 0; index < EXPLORE_OPERATION_COUNT; index++) {
    text += '\n';
    text += EXPLORE_OPERATIONS[index].name;
    if (EXPLORE_OPERATIONS[index].arguments[0] != '\0') {
      text += ' ';
      text += EXPLORE_OPERATIONS[index].arguments;
    }
  }
  return text;
}

static const ExploreOperationType* privateFindOperation(const std::string& name) {
  for (int index = 0; index < EXPLORE_OPERATION_COUNT; index++) {
    if (name == EXPLORE_OPERATIONS[index].name) {
      return &EXPLORE_OPERATIONS[index];
    }
  }
  return nullptr;
}

// Reads a decimal integer of any length into *value, clamped to the range of long long.
static bool privateReadWhole(const std::string& word, long long* value) {
  // strtoll would skip leading blanks, which a quoted word can contain, and would leave an empty
  // word looking like a complete 0; both are refused here.
  if (word.empty() || privateIsBlank(word[0])) {
    return false;
  }
  char* end = nullptr;
  *value = std::strtoll(word.c_str(), &end, 10);
  // The whole word must have been used: 12x stops at the x and fails. A clamped value still
  // passes, and the callers' range checks turn it down.
  return *end == '\0';
}

static void privateRestart(ExploreSessionType* session, std::uint32_t seed) {
  // The old structure is released before the new one is made. On the first call it is nullptr,
  // which clearExploreStructure accepts.
  session->structure = clearExploreStructure(session->structure);
  session->structure = createExploreStructure(seed);
  session->seed = seed;
}

// Runs "seed N"; false with an error answer when N does not read.
static bool privateRunSeed(ExploreSessionType* session, const ExploreWordsType& words,
                           std::string* answer) {
  long long seed = 0;
  // The order matters: words[1] exists only if the size is right, and seed means something only
  // after a successful read.
  if (words.size() != 2 || !privateReadWhole(words[1], &seed) || seed < 0 || seed > MAX_SEED) {
    *answer = "error: seed takes one whole number from 0 to 4294967295";
    return false;
  }
  privateRestart(session, static_cast<std::uint32_t>(seed));
  *answer = formatExplore("Seed: %lld", seed);
  return true;
}

// Runs the driver's operation named by words[0]; false with an error answer when there is none or
// its words do not fit.
static bool privateRunOperation(ExploreSessionType* session, const ExploreWordsType& words,
                                std::string* answer) {
  const ExploreOperationType* operation = privateFindOperation(words[0]);
  if (operation == nullptr) {
    *answer = "error: no operation " + words[0] + " (help lists them)";
    return false;
  }
  const int arguments = static_cast<int>(words.size()) - 1;
  // Handlers rely on this check when they index words, so the limits in the table must match what
  // each handler reads.
  if (arguments < operation->minArguments || arguments > operation->maxArguments) {
    *answer = formatExplore("error: %s takes %s", operation->name,
                            operation->arguments[0] == '\0' ? "nothing" : operation->arguments);
    return false;
  }
  return operation->run(session->structure, words, answer);
}

ExploreSessionType* createExploreSession(std::uint32_t seed) {
  ExploreSessionType* session = new ExploreSessionType{nullptr, seed, ""};
  privateRestart(session, seed);
  // The script opens with the seed, so it holds the session's starting point as well as its
  // commands. The cast makes the argument fit %lu whatever type uint32_t is.
  session->script = formatExplore("seed %lu\n", static_cast<unsigned long>(seed));
  reportExploreState(session->structure);
  return session;
}

ExploreSessionType* clearExploreSession(ExploreSessionType* session) {
  if (session != nullptr) {
    clearExploreStructure(session->structure);
    delete session;
  }
  return nullptr;
}

std::string exploreCommand(ExploreSessionType* session, const char* text) {
  // One line only: whatever follows a line break is not read, and not kept in the script.
  const std::string line(text, std::strcspn(text, "\r\n"));
  ExploreWordsType words;
  if (!splitExploreLine(&words, line.c_str())) {
    return "error: a quote is not closed";
  }
  // A quoted empty word gives an empty words[0]; its element 0 is then the null character, so the
  // line goes on and ends as an unknown operation.
  if (words.empty() || words[0][0] == '#') {
    return "";
  }
  if (words[0] == "help") {
    return privateHelpText();
  }
  std::string answer;
  const bool ran = words[0] == "seed" ? privateRunSeed(session, words, &answer)
                                      : privateRunOperation(session, words, &answer);
  if (ran) {
    // The line is kept as typed, not rebuilt from its words, so quotes and the blanks inside them
    // survive.
    session->script += line;
    session->script += '\n';
    reportExploreState(session->structure);
  }
  return answer;
}

std::string exploreScript(ExploreSessionType* session, const char* text) {
  std::string answers;
  std::string line;
  for (const char* at = text;; ++at) {
    // The end of the text closes a line too, so a last line without a break is still run. A text
    // that ends in a break has one more, empty line: "size\n" gives two answers, the second empty.
    if (*at == '\n' || *at == '\0') {
      if (!line.empty() && line.back() == '\r') {
        line.pop_back();
      }
      answers += exploreCommand(session, line.c_str());
      answers += '\n';
      line.clear();
      if (*at == '\0') {
        break;
      }
    } else {
      line += *at;
    }
  }
  return answers;
}

// Splits at blanks and tabs; a quote that starts a word takes everything up to the next quote,
// blanks included, and cannot itself contain a quote. A quote inside a word is an ordinary
// character. When false is returned, words holds those read before the open quote.
bool splitExploreLine(ExploreWordsType* words, const char* line) {
  words->clear();
  const char* at = line;
  while (true) {
    while (privateIsBlank(*at)) {
      ++at;
    }
    if (*at == '\0' || *at == '\n' || *at == '\r') {
      return true;
    }
    std::string word;
    if (*at == '"') {
      const char* close = std::strchr(at + 1, '"');
      if (close == nullptr) {
        return false;
      }
      word.assign(at + 1, close);
      // No blank is needed after the closing quote: "a b"c gives the two words a b and c.
      at = close + 1;
    } else {
      while (*at != '\0' && !privateIsBlank(*at) && *at != '\n' && *at != '\r') {
        word += *at++;
      }
    }
    words->push_back(word);
  }
}

bool readExploreInteger(const std::string& word, int low, int high, int* value,
                        std::string* answer) {
  long long whole = 0;
  // The comparison is made in long long, before the value is narrowed, so a number too large for
  // int is refused and not wrapped. *value is written only on success.
  if (!privateReadWhole(word, &whole) || whole < low || whole > high) {
    *answer = formatExplore("error: %s is no whole number from %d to %d", word.c_str(), low, high);
    return false;
  }
  *value = static_cast<int>(whole);
  return true;
}

bool readExploreReal(const std::string& word, double* value, std::string* answer) {
  char* end = nullptr;
  if (!word.empty() && !privateIsBlank(word[0])) {
    *value = std::strtod(word.c_str(), &end);
    // strtod has stored what it could read by now: 12x leaves 12 in *value although the answer is
    // an error, so callers must go by the result.
    if (*end == '\0') {
      return true;
    }
  }
  *answer = "error: " + word + " is no number";
  return false;
}

// Stops at the first word that does not read, so the answer names that one and earlier values are
// already stored. The caller makes sure that first + count words exist.
bool readExploreReals(const ExploreWordsType& words, int first, int count, double* values,
                      std::string* answer) {
  for (int index = 0; index < count; index++) {
    if (!readExploreReal(words[first + index], &values[index], answer)) {
      return false;
    }
  }
  return true;
}

bool readExploreStateFields(const ExploreWordsType& words, int first, int* population,
                            double* growth, char* majority, std::string* answer) {
  if (!readExploreInteger(words[first], INT_MIN, INT_MAX, population, answer) ||
      !readExploreReal(words[first + 1], growth, answer)) {
    return false;
  }
  // The size is in bytes, so a letter that takes two bytes in UTF-8 is refused, while a quoted
  // blank is accepted.
  if (words[first + 2].size() != 1) {
    *answer = "error: the majority is one character";
    return false;
  }
  *majority = words[first + 2][0];
  return true;
}

std::string exploreStateText(const char* name, int population, double growth, char majority) {
  // %g keeps six significant digits: 1234567 appears as 1.23457e+06.
  return formatExplore("%s/%d/%g/%c", name, population, growth, majority);
}

// Expects the count at first, the kind after it and the seed last. The two numbers are checked
// before the kind, which only generateExploreKeys judges.
bool readExploreKeys(const ExploreWordsType& words, int first, int maxCount, int range,
                     std::vector<int>* keys, std::string* answer) {
  int count = 0;
  long long seed = 0;
  if (!readExploreInteger(words[first], 0, maxCount, &count, answer)) {
    return false;
  }
  if (!privateReadWhole(words[first + 2], &seed) || seed < 0 || seed > MAX_SEED) {
    *answer = "error: the seed is a whole number from 0 to 4294967295";
    return false;
  }
  if (!generateExploreKeys(keys, count, range, words[first + 1],
                           static_cast<std::uint32_t>(seed))) {
    *answer = std::string("error: the kinds are ") + EXPLORE_KIND_NAMES;
    return false;
  }
  return true;
}

std::string formatExplore(const char* format, ...) {
  std::va_list values;
  va_start(values, format);
  std::va_list again;
  // The measuring pass uses up values, so the second pass needs its own copy, taken before the
  // first begins.
  va_copy(again, values);
  const int length = std::vsnprintf(nullptr, 0, format, values);
  va_end(values);
  std::string text(length > 0 ? static_cast<std::size_t>(length) : 0, '\0');
  if (length > 0) {
    // length leaves out the terminator: "Seed: 7" measures 7, and vsnprintf is given 8 so that the
    // last character is not cut. The terminator falls on the string's own.
    std::vsnprintf(&text[0], text.size() + 1, format, again);
  }
  va_end(again);
  return text;
}

std::string exploreLineOf(const char* text) {
  std::string line = text;
  // Removes one line break at the end; breaks inside the text stay.
  if (!line.empty() && line.back() == '\n') {
    line.pop_back();
  }
  return line;
}

void noteExploreCut(std::string* answer, const std::string& typed, int limit) {
  // With a limit of 31, a name of 31 characters adds nothing and one of 32 adds the line.
  if (static_cast<int>(typed.size()) > limit) {
    *answer += formatExplore("\nName cut to %d characters by its field", limit);
  }
}
