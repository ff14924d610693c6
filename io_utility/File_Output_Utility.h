// Sequential writing of one text file: characters, line breaks, strings and numbers, optionally
// justified in fixed-width blocks exactly as on the console.
//
// Rules: at most one output file is open in the whole program; its handle lives inside
// accessOutputFilePointer and nowhere else. Opening creates the file or empties it. Closing adds
// two line breaks, so every file this module closes ends with "\n\n". Every write returns false
// and writes nothing while no file is open (a count of 0 or less returns true at once); a
// write's result says only whether a file was open. Whether the text really reached the file
// (a full disk, an I/O error) is told once, by closeOutputFile.

#ifndef IO_UTILITY_FILE_OUTPUT_UTILITY_H_
#define IO_UTILITY_FILE_OUTPUT_UTILITY_H_

#include <cstdio>

constexpr int GET_OUTPUT_FILE_PTR = 6006;
constexpr int SET_OUTPUT_FILE_PTR = 8008;
constexpr int GET_OUTPUT_FLAG = 9009;  // declared for symmetry with the input side; unused
constexpr FILE* DUMMY_OUTPUT_FILE_PTR = nullptr;

// Stores filePtr when controlCode is SET_OUTPUT_FILE_PTR; returns the handle in every case.
FILE* accessOutputFilePointer(int controlCode, FILE* filePtr);

// Returns false when a file is already open or fileName cannot be created or written.
bool openOutputFile(const char* fileName);

// Writes two line breaks and closes the file. Returns false when no file was open, or when any
// write since the file was opened, the final flush or the close itself failed; the file is
// closed in every case.
bool closeOutputFile();

bool writeCharacterToFile(char ch);

// Writes ch count times; true at once when count is 0 or negative.
bool writeCharactersToFile(int count, char ch);

bool writeEndlineToFile();

// Writes count line breaks; true at once when count is 0 or negative.
bool writeEndlinesToFile(int count);

bool writeStringToFile(const char* text);

// Writes text padded to blockSize as printStringJustified does on the console.
bool writeStringJustifiedToFile(const char* text, int blockSize, const char* justify);

bool writeIntegerToFile(int value);

bool writeIntegerJustifiedToFile(int value, int blockSize, const char* justify);

// Writes value with precision digits after the point (a negative precision counts as 0).
bool writeDoubleToFile(double value, int precision);

bool writeDoubleJustifiedToFile(double value, int precision, int blockSize, const char* justify);

#endif  // IO_UTILITY_FILE_OUTPUT_UTILITY_H_
