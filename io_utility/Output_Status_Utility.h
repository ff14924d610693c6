// Standard output of a program's run: how it is buffered, and whether everything written to it
// got out.
//
// Buffering: when standard output is not a terminal (a file, a pipe, /dev/null), it is given a
// buffer of STANDARD_OUTPUT_BUFFER_SIZE bytes before main starts, in place of the C library's
// default (4 KB for pipes and /dev/null), so that a long trace goes out in a few large writes.
// A terminal keeps its line buffering. Only the number of system calls changes, never the bytes.
//
// Rules: standard output is buffered, so a write that fails (a full disk, a pipe whose reader has
// gone) may only show when the buffer is flushed, and the C library's exit flushes without telling
// anyone. A program therefore ends with `return finishStandardOutput("Name", status);`: the
// stream is flushed and checked, and a failure is reported in one line on standard error. The
// output itself is never changed. This is the only place in the library that prints on its own.

#ifndef IO_UTILITY_OUTPUT_STATUS_UTILITY_H_
#define IO_UTILITY_OUTPUT_STATUS_UTILITY_H_

// Bytes of standard output kept before a write when it is not a terminal.
constexpr int STANDARD_OUTPUT_BUFFER_SIZE = 1 << 16;

// The exit status of a program whose standard output could not be written.
constexpr int OUTPUT_FAILURE_STATUS = 1;

// Flushes standard output and returns exitStatus when every write to it succeeded. Otherwise
// prints "<programName>: standard output could not be written" (with the system's reason in
// parentheses when it is known) and a line break on standard error, and returns
// OUTPUT_FAILURE_STATUS.
int finishStandardOutput(const char* programName, int exitStatus);

#endif  // IO_UTILITY_OUTPUT_STATUS_UTILITY_H_
