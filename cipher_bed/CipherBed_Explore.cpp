/*
 * Runs typed commands against a single heap matrix that the session structure owns, with encrypt
 * filling it and decrypt, show and clear working on whatever it left. A null matrix means there is
 * nothing to read, so decrypt and show test for it first. That refusal returns true as a normal
 * answer, whereas false marks an argument that is not understood.
 */
#include "CipherBed_Explore.h"

#include "Explore_Command.h"
#include "Observe.h"

constexpr const char* NO_MATRIX = "Refused: no text is encrypted";

static bool privateEncrypt(ExploreStructureType* structure, const ExploreWordsType& words,
                           std::string* answer) {
  std::string text = words[1];
  // The table demands at least one argument, so words[1] exists. The words Meet and me become
  // "Meet me", 7 characters.
  for (std::size_t index = 2; index < words.size(); index++) {
    text += " " + words[index];
  }
  structure->matrix = clearArrayType(structure->matrix);
  structure->matrix = encryptData(text.c_str());
  // Kept because privateDecrypt compares it with its buffer size to tell whether the text was cut.
  structure->textLength = findStringLength(text.c_str());
  displayArray(*structure->matrix, CHARACTER_DISPLAY);
  *answer = formatExplore("Encrypted %d characters in a %d x %d matrix (seed %lu)",
                          structure->textLength, structure->matrix->side, structure->matrix->side,
                          static_cast<unsigned long>(structure->seed));
  return true;
}

static bool privateDecrypt(ExploreStructureType* structure, const ExploreWordsType&,
                           std::string* answer) {
  if (structure->matrix == nullptr) {
    *answer = NO_MATRIX;
    return true;
  }
  char text[DECRYPTED_TEXT_SIZE];
  decryptData(text, structure->matrix);
  *answer = std::string("Decrypted: ") + text;
  // One place goes to the terminator, so a text of exactly DECRYPTED_TEXT_SIZE - 1 characters gets
  // no note and one more does.
  if (structure->textLength > DECRYPTED_TEXT_SIZE - 1) {
    *answer +=
        formatExplore("\nCut to the %d characters its buffer holds", DECRYPTED_TEXT_SIZE - 1);
  }
  return true;
}

static bool privateShow(ExploreStructureType* structure, const ExploreWordsType& words,
                        std::string* answer) {
  const bool values = words.size() == 2;
  // Checked before the matrix, so a wrong word is an error even when nothing is encrypted.
  if (values && words[1] != "values") {
    *answer = "error: show takes nothing or values";
    return false;
  }
  if (structure->matrix == nullptr) {
    *answer = NO_MATRIX;
    return true;
  }
  displayArray(*structure->matrix, values ? VALUE_DISPLAY : CHARACTER_DISPLAY);
  *answer = formatExplore("Matrix %d x %d", structure->matrix->side, structure->matrix->side);
  return true;
}

static bool privateClear(ExploreStructureType* structure, const ExploreWordsType&,
                         std::string* answer) {
  // textLength keeps its old number, which decrypt does not read while the matrix is null.
  structure->matrix = clearArrayType(structure->matrix);
  *answer = "Matrix cleared";
  return true;
}

const ExploreOperationType EXPLORE_OPERATIONS[] = {
    {"encrypt", "TEXT...", 1, 1000, privateEncrypt},
    {"decrypt", "", 0, 0, privateDecrypt},
    {"show", "[values]", 0, 1, privateShow},
    {"clear", "", 0, 0, privateClear},
};
const int EXPLORE_OPERATION_COUNT = sizeof EXPLORE_OPERATIONS / sizeof EXPLORE_OPERATIONS[0];

ExploreStructureType* createExploreStructure(std::uint32_t seed) {
  // Seeded once here and not before each encryption, so the filler letters of a later matrix
  // depend on the encryptions before it.
  seedLetterGenerator(seed);
  return new ExploreStructureType{nullptr, 0, seed};
}

// Accepts null; the matrix is released before the structure that points to it.
ExploreStructureType* clearExploreStructure(ExploreStructureType* structure) {
  if (structure != nullptr) {
    clearArrayType(structure->matrix);
    delete structure;
  }
  return nullptr;
}

void reportExploreState([[maybe_unused]] const ExploreStructureType* structure) {
  if (structure->matrix != nullptr) {
    OBSERVE_STATE("matrix", structure->matrix);
  }
}
