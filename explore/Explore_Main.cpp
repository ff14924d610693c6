// One program's Explore session on the console: reads command lines from standard input until
// its end, and prints each line's answer after what the modules print for it.
//
//   build/bin/<Program>Explore [SEED] < script.txt   (SEED: 0 to 4294967295, 0 when left out)
//
// A script is what the page's Copy gives: "seed 7", "insert Texas 64.8 41.2 94.1", "inorder", ...
// (explore/README.md lists each program's operations; "help" prints them). The exit status is 0,
// or 2 when the seed does not read.
#include <cstdio>
#include <string>

#include "Explore_Command.h"
#include "Random_Seed_Utility.h"

int main(int argumentCount, char** arguments) {
  std::uint32_t seed = 0;
  if (argumentCount > 1 && !parseSeedText(arguments[1], &seed)) {
    std::fputs("The seed is a whole number from 0 to 4294967295\n", stderr);
    return 2;
  }
  ExploreSessionType* session = createExploreSession(seed);
  std::string line;
  for (int character = std::getchar();; character = std::getchar()) {
    if (character == '\n' || character == EOF) {
      if (!line.empty() && line.back() == '\r') {
        line.pop_back();
      }
      const std::string answer = exploreCommand(session, line.c_str());
      if (!answer.empty()) {
        std::printf("%s\n", answer.c_str());
      }
      line.clear();
      if (character == EOF) {
        break;
      }
    } else {
      line += static_cast<char>(character);
    }
  }
  session = clearExploreSession(session);
  return 0;
}
