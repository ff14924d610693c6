// Text and output helpers of RoomFitBed: case-blind comparison, bounded copy, length, blanks.
//
// Rules: texts are terminated char arrays. Only the letters 'A' to 'Z' are folded for
// comparison; every other byte compares as it is. copyString never writes more than the
// destination's capacity and always terminates the copy. Nothing here can fail.

#ifndef ROOM_FIT_BED_BASICUTILITIES_H_
#define ROOM_FIT_BED_BASICUTILITIES_H_

// Returns a negative, zero or positive value as left sorts before, equal to or after right,
// ignoring the case of letters; a text sorts before any longer text that begins with it.
int compareStrings(const char* left, const char* right);

// Copies source into destination, which holds capacity bytes: a longer source is cut to
// capacity - 1 characters. A capacity below 1 writes nothing.
void copyString(char* destination, const char* source, int capacity);

// Returns the number of characters before the terminator.
int getStringLength(const char* text);

// Prints count blanks; nothing for 0 or less.
void printSpaces(int count);

// Returns 'a' to 'z' for 'A' to 'Z'; every other character unchanged.
char toLowerCaseLetter(char letter);

#endif  // ROOM_FIT_BED_BASICUTILITIES_H_
