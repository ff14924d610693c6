/*
 * Keeps one session in a file-level pointer and passes the page's calls to it; running a line or
 * asking for the script creates it with seed 0 if needed.
 */
#include "Explore_Entry.h"

#include <cstdio>
#include <string>

#include "Explore_Command.h"

#ifdef TESTBED_OBSERVE
#include "Observe_Record.h"
#endif

static ExploreSessionType* currentSession = nullptr;

static ExploreSessionType* privateSession() {
  if (currentSession == nullptr) {
    currentSession = createExploreSession(0);
  }
  return currentSession;
}

void exploreStart(unsigned int seed) {
  currentSession = clearExploreSession(currentSession);
  currentSession = createExploreSession(seed);
}

const char* exploreRun(const char* line) {
  // Static, so the returned pointer still points at live characters after the call; the next
  // exploreRun overwrites them.
  static std::string answer;
  answer = exploreCommand(privateSession(), line);
  // Everything the operation printed reaches the page before its answer does.
  std::fflush(stdout);
  return answer.c_str();
}

const char* exploreTakeLog() {
#ifdef TESTBED_OBSERVE
  return observeTakeLog();
#else
  return "";
#endif
}

const char* exploreScriptText() { return privateSession()->script.c_str(); }

void exploreEnd() { currentSession = clearExploreSession(currentSession); }
