/*
 * Builds a report line piecewise on stderr: probeBegin, fields that each bring their leading
 * space, then probeEnd.
 */
#include "Probe_Report.h"

#include <cstdio>

void probeBegin(const char* kind) {
  std::fflush(stdout);
  std::fprintf(stderr, "\x01%s", kind);
}

void probeName(const char* name) {
  std::fputc(' ', stderr);
  // Keeps an empty name visible and a name "." distinct from the marker ".".
  std::fputc('=', stderr);
  // Unsigned, so byte 0xC3 compares above '~' and prints as %C3.
  for (const unsigned char* at = reinterpret_cast<const unsigned char*>(name); *at != '\0'; ++at) {
    if (*at <= ' ' || *at > '~' || *at == '%') {
      std::fprintf(stderr, "%%%02X", *at);
    } else {
      std::fputc(*at, stderr);
    }
  }
}

void probeNumber(long long value) { std::fprintf(stderr, " %lld", value); }

void probeWord(const char* word) { std::fprintf(stderr, " %s", word); }

void probeEnd() {
  std::fputc('\n', stderr);
  std::fflush(stderr);
}
