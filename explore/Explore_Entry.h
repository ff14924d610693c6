// The entry points of one program's Explore module, as the browser calls them: one session at a
// time, kept between calls, its answers and its observation log handed out as C strings.
//
// Rules: exploreStart ends any session and starts a new one; the other functions start one with
// seed 0 when none is running. A returned text stays valid until the next call of the same
// function. In a build without TESTBED_OBSERVE, exploreTakeLog always gives "". Under Emscripten
// each function is exported (EMSCRIPTEN_KEEPALIVE); natively the same functions serve tests.

#ifndef EXPLORE_EXPLORE_ENTRY_H_
#define EXPLORE_EXPLORE_ENTRY_H_

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#define EXPLORE_EXPORT EMSCRIPTEN_KEEPALIVE
#else
#define EXPLORE_EXPORT
#endif

extern "C" {

// Starts a new session on an empty structure drawing from seed (0 to 4294967295).
EXPLORE_EXPORT void exploreStart(unsigned int seed);

// Runs one command line (UTF-8, no line break needed) and returns its answer.
EXPLORE_EXPORT const char* exploreRun(const char* line);

// Returns the observation log recorded since the last take (Observe_Record.h) and empties it.
EXPLORE_EXPORT const char* exploreTakeLog();

// Returns the session's script: its seed line, then every line that ran.
EXPLORE_EXPORT const char* exploreScriptText();

// Ends the session, releasing its structure.
EXPLORE_EXPORT void exploreEnd();
}

#endif  // EXPLORE_EXPLORE_ENTRY_H_
