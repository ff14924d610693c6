#include "Observe_Record.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#else
#include <fcntl.h>
#include <unistd.h>
#endif

static std::string siteLines;  // one line per site, in the order they were met
static std::string markLines;  // the marks, states and limit, in order
static long marksKept = 0;     // marks in the log
static int sitesMade = 0;      // sites registered
static bool limitWritten = false;
static bool savedAtExit = false;
static std::size_t siteLinesTaken = 0;        // the site lines already handed out by observeTakeLog
static std::string* lineTarget = &markLines;  // where the line being written goes

#ifdef __EMSCRIPTEN__
// The page counts the bytes of standard output it has received (Module.observeOutputLength).
EM_JS(double, privatePageOutputLength, (),
      { return Module.observeOutputLength ? Module.observeOutputLength() : 0; });
#endif

// How many bytes of standard output the run has written. Outside the browser that is known when
// standard output is a file (its position); otherwise (a pipe, a terminal) the recorder writes 0.
static long long privateOutputLength() {
  std::fflush(stdout);
#ifdef __EMSCRIPTEN__
  return static_cast<long long>(privatePageOutputLength());
#else
  const off_t position = lseek(STDOUT_FILENO, 0, SEEK_CUR);
  return position > 0 ? static_cast<long long>(position) : 0;
#endif
}

static void privateSaveLog() {
  std::FILE* file = std::fopen(observeLogPath(), "wb");
  if (file == nullptr) {
    return;
  }
  const std::string text = siteLines + markLines;
  std::fwrite(text.data(), 1, text.size(), file);
  std::fclose(file);
}

#ifndef __EMSCRIPTEN__
// A run that crashes keeps its log up to the crash: on a fatal signal the log is written with
// write() alone (no allocation), then the signal ends the program as it would have.
static void privateSaveLogAndDie(int signal) {
  const int file = open(observeLogPath(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (file >= 0) {
    for (const std::string* part : {&siteLines, &markLines}) {
      const char* next = part->data();
      std::size_t left = part->size();
      while (left > 0) {
        const ssize_t wrote = write(file, next, left);
        if (wrote <= 0) {
          break;
        }
        next += wrote;
        left -= static_cast<std::size_t>(wrote);
      }
    }
    close(file);
  }
  std::signal(signal, SIG_DFL);
  std::raise(signal);
}
#endif

static void privateStartLine(const char* word) {
  if (!savedAtExit) {
    savedAtExit = true;
    std::atexit(privateSaveLog);
#ifndef __EMSCRIPTEN__
    for (int fatal : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT}) {
      std::signal(fatal, privateSaveLogAndDie);
    }
#endif
  }
  *lineTarget += std::to_string(privateOutputLength());
  *lineTarget += ' ';
  *lineTarget += word;
}

int observeSiteOf(const char* operation, const char* file, int line, const char* function) {
  // the folder and name of the source, not the path it was compiled from
  const char* shown = file;
  int slashes = 0;
  for (const char* at = file + std::strlen(file); at > file; --at) {
    if (at[-1] == '/' && ++slashes == 2) {
      shown = at;
      break;
    }
  }
  const int site = ++sitesMade;
  lineTarget = &siteLines;
  privateStartLine("site");
  observeNumber(site);
  *lineTarget += ' ';
  *lineTarget += operation;
  *lineTarget += ' ';
  *lineTarget += shown;
  observeNumber(line);
  *lineTarget += ' ';
  *lineTarget += function;
  observeEndLine();
  lineTarget = &markLines;
  return site;
}

static int quietScopes = 0;  // open ObserveQuiet scopes: their marks are not recorded

void observeQuiet(int change) { quietScopes += change; }

bool observeBeginLine(const char* word, bool isMark) {
  if (isMark && quietScopes > 0) {
    return false;
  }
  if (isMark) {
    if (marksKept >= OBSERVE_MARK_LIMIT) {
      if (!limitWritten) {
        limitWritten = true;
        privateStartLine("limit");
        observeNumber(marksKept);
        observeEndLine();
      }
      return false;
    }
    ++marksKept;
  }
  privateStartLine(word);
  return true;
}

void observeNumber(long long value) {
  *lineTarget += ' ';
  *lineTarget += std::to_string(value);
}

void observeReal(double value) {
  char text[32];
  std::snprintf(text, sizeof text, " %.17g", value);
  *lineTarget += text;
}

void observeName(const char* name) {
  *lineTarget += " =";
  for (const unsigned char* at = reinterpret_cast<const unsigned char*>(name); *at != '\0'; ++at) {
    if (*at <= ' ' || *at > '~' || *at == '%') {
      char escaped[4];
      std::snprintf(escaped, sizeof escaped, "%%%02X", *at);
      *lineTarget += escaped;
    } else {
      *lineTarget += static_cast<char>(*at);
    }
  }
}

void observeLetter(char letter) {
  const char name[2] = {letter, '\0'};
  observeName(name);
}

void observeNull() { *lineTarget += " ."; }

void observeEndLine() { *lineTarget += '\n'; }

const char* observeLogText() {
  static std::string text;
  text = siteLines + markLines;
  return text.c_str();
}

const char* observeLogPath() {
  const char* path = std::getenv("TESTBED_OBSERVE_LOG");
  return path != nullptr ? path : "/observe.log";
}

void observeResetLog() {
  markLines.clear();
  marksKept = 0;
  limitWritten = false;
}

const char* observeTakeLog() {
  static std::string text;
  text = siteLines.substr(siteLinesTaken) + markLines;
  siteLinesTaken = siteLines.size();
  observeResetLog();
  return text.c_str();
}

void observeWord(const char* word) {
  *lineTarget += ' ';
  *lineTarget += word;
}
