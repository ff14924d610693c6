// Web build only. Writes one state report on standard error, after flushing standard output so
// the page knows exactly how much of the trace came before it. A report is one line:
//   "\x01" KIND " " FIELDS... "\n"
// where each field is a word of printable characters; names are escaped (Probe_Report.cpp).
#ifndef WEB_PROBES_PROBE_REPORT_H_
#define WEB_PROBES_PROBE_REPORT_H_

// Starts a report of the given kind.
void probeBegin(const char* kind);

// Adds a name to the report, with '%', blanks, control bytes and bytes above 126 as %XX.
void probeName(const char* name);

// Adds a number to the report.
void probeNumber(long long value);

// Adds a word of plain characters (a marker) to the report.
void probeWord(const char* word);

// Ends the report.
void probeEnd();

#endif  // WEB_PROBES_PROBE_REPORT_H_
