// io_probe: a small program over the I/O utility library that the golden-case runner is checked
// with. Run as `io_probe IN OUT`: it reads IN (a header line, then name,number records) through
// the file-input module, prints each record justified on the console, and writes the count of
// records to OUT through the file-output module. Without both names it prints a usage line and
// ends with status 2.

#include <cstdio>

#include "Console_IO_Utility.h"
#include "File_Input_Utility.h"
#include "File_Output_Utility.h"

int main(int argc, char* argv[]) {
  if (argc < 3) {
    std::printf("usage: io_probe IN OUT\n");
    return 2;
  }
  if (!openInputFile(argv[1])) {
    std::printf("cannot open %s\n", argv[1]);
    return 1;
  }
  char text[MAX_FILE_TEXT_LENGTH + 1];
  readStringToLineEndFromFile(text);
  int count = 0;
  readStringToDelimiterFromFile(',', text);
  while (!checkForEndOfInputFile()) {
    int value = readIntegerFromFile();
    printStringJustified(text, 12, "LEFT");
    printIntegerJustified(value, 8, "RIGHT");
    printEndline();
    ++count;
    readStringToDelimiterFromFile(',', text);
  }
  closeInputFile();
  if (openOutputFile(argv[2])) {
    writeStringToFile("records: ");
    writeIntegerToFile(count);
    closeOutputFile();
  }
  return 0;
}
