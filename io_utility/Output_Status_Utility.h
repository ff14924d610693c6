// The end of a program's run: whether everything it wrote to standard output got out.
//
// Rules: standard output is buffered, so a write that fails (a full disk, a pipe whose reader has
// gone) may only show when the buffer is flushed, and the C library's exit flushes without telling
// anyone. A program therefore ends with `return finishStandardOutput("Name", status);`: the
// stream is flushed and checked, and a failure is reported in one line on standard error. The
// output itself is never changed. This is the only place in the library that prints on its own.

#ifndef IO_UTILITY_OUTPUT_STATUS_UTILITY_H_
#define IO_UTILITY_OUTPUT_STATUS_UTILITY_H_

// The exit status of a program whose standard output could not be written.
constexpr int OUTPUT_FAILURE_STATUS = 1;

// Flushes standard output and returns exitStatus when every write to it succeeded. Otherwise
// prints "<programName>: standard output could not be written" (with the system's reason in
// parentheses when it is known) and a line break on standard error, and returns
// OUTPUT_FAILURE_STATUS.
int finishStandardOutput(const char* programName, int exitStatus);

#endif  // IO_UTILITY_OUTPUT_STATUS_UTILITY_H_
