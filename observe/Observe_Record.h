// The recorder behind the observation marks (Observe.h), compiled only where TESTBED_OBSERVE is
// defined. Every mark and state report becomes one text line in a log kept in memory:
//
//   OFFSET site ID OPERATION FILE LINE FUNCTION   a mark's place in the source, once per site
//   OFFSET mark ID VALUE...                       one mark
//   OFFSET state KIND VALUE...                    the whole structure, from a driver
//   OFFSET limit COUNT                            marks stop here: the log holds COUNT of them
//
// OFFSET is how many bytes of standard output came before the line (standard output is flushed
// first), so a reader can place each line in the printed trace. A VALUE is a number, "." for no
// node, or "=" and a name with '%', blanks, control bytes and bytes above 126 written as %XX.
// FILE is the source's folder and name (square_sort_bed/StateUtilities.cpp).
// The log is written to the file observeLogPath() names when the program exits, or when a fatal
// signal (SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT) ends it. Outside the browser OFFSET is known
// when standard output is a file (its position); otherwise it is 0.
#ifndef OBSERVE_OBSERVE_RECORD_H_
#define OBSERVE_OBSERVE_RECORD_H_

#include <cstdint>
#include <type_traits>

// How many marks one run records at most; the rest are counted, not kept.
constexpr long OBSERVE_MARK_LIMIT = 2000000;

// Returns the number of a mark's site, registering it on first use.
int observeSiteOf(const char* operation, const char* file, int line, const char* function);

// Starts a line of the given word ("mark", "state"); false once the mark limit is reached, and
// for a mark while a quiet scope is open.
bool observeBeginLine(const char* word, bool isMark);
// Opens (+1) or closes (-1) a quiet scope (ObserveQuiet, Observe.h).
void observeQuiet(int change);
void observeNumber(long long value);
void observeReal(double value);
void observeName(const char* name);
void observeLetter(char letter);
void observeNull();
// Adds a bare word (a state's kind).
void observeWord(const char* word);
void observeEndLine();

// The log so far, as text (for tests), and where it goes at exit.
const char* observeLogText();
const char* observeLogPath();
// Empties the log but for its sites (tests).
void observeResetLog();
// Returns the lines recorded since the last take (the sites first met since then, then the marks,
// states and limit in order) and empties the log of them; the mark limit counts afresh. The text
// stays valid until the next take. A long-lived program (Explore) takes the log after each step.
const char* observeTakeLog();

// One value of a mark, by its type: a char is a one-letter key, a C string a name.
template <typename Value>
void observeValue(const Value& value) {
  using Plain = std::decay_t<Value>;
  if constexpr (std::is_same_v<Plain, char>) {
    observeLetter(value);
  } else if constexpr (std::is_same_v<Plain, bool>) {
    observeNumber(value ? 1 : 0);
  } else if constexpr (std::is_integral_v<Plain>) {
    observeNumber(static_cast<long long>(value));
  } else if constexpr (std::is_floating_point_v<Plain>) {
    observeReal(static_cast<double>(value));
  } else if constexpr (std::is_same_v<Plain, std::nullptr_t>) {
    observeNull();
  } else {
    static_assert(std::is_convertible_v<Plain, const char*>,
                  "a mark's value is a number or a name");
    const char* name = value;
    if (name == nullptr) {
      observeNull();
    } else {
      observeName(name);
    }
  }
}

template <typename... Values>
void observeMark(int site, const Values&... values) {
  if (!observeBeginLine("mark", true)) {
    return;
  }
  observeNumber(site);
  (observeValue(values), ...);
  observeEndLine();
}

// The state reports of the drivers: OBSERVE_STATE("kind", structure...) writes one "state" line
// with the whole structure. Each program defines the forms it uses, for its own types, in the state
// reports of its own folder (<folder>/<Program>_States.cpp; the two list programs share the list
// layer's).
template <typename... Parts>
void observeState(const char* kind, const Parts&... parts);

#endif  // OBSERVE_OBSERVE_RECORD_H_
