// CipherBed's Explore driver: a text written along the anti-diagonals with the seeded filler
// letters (worked out by hand from the standard's first draws of std::mt19937 for seed 5489: 'A',
// 'O', 'O'), read back, shown, and the refusals (nothing encrypted yet, a text longer than the
// decryption buffer), each checked by its answer and the matrix reported.
#include "CipherBed_Explore.h"

#include "Explore_Test_Support.h"

namespace {

class CipherExplore : public explore_test::ExploreSessionTest {
 protected:
  std::uint32_t seed() const override { return 5489u; }
};

TEST_F(CipherExplore, WritesTheTextAlongTheAntiDiagonalsWithSeededFiller) {
  EXPECT_EQ(run("encrypt HELLO"), "Encrypted 5 characters in a 3 x 3 matrix (seed 5489)");
  EXPECT_EQ(printed_, "O O \x7f \nA O L \nL E H \n");
  EXPECT_EQ(lastState(), "state matrix 3 79 79 127 65 79 76 76 69 72");
  EXPECT_EQ(run("decrypt"), "Decrypted: HELLO");
}

TEST_F(CipherExplore, WordsAreJoinedByOneBlankAndQuotesKeepTheirBlanks) {
  run("encrypt Meet   at \"noon  sharp\"");
  EXPECT_EQ(run("decrypt"), "Decrypted: Meet at noon  sharp");
  EXPECT_EQ(run("show values"), "Matrix 5 x 5");
  // The bottom row: the first text cell of each anti-diagonal from the fifth on ("o", "t", "t",
  // "e") and the first character in the corner.
  EXPECT_EQ(printed_.substr(printed_.size() - 20), "111 116 116 101 77 \n") << printed_;
}

TEST_F(CipherExplore, ANewSeedDrawsOtherFillerAndDropsTheMatrix) {
  run("encrypt HELLO");
  lastState();
  EXPECT_EQ(run("seed 1"), "Seed: 1");
  EXPECT_EQ(lastState(), "");  // no matrix to report
  EXPECT_EQ(run("decrypt"), "Refused: no text is encrypted");
  EXPECT_EQ(run("encrypt HELLO"), "Encrypted 5 characters in a 3 x 3 matrix (seed 1)");
  EXPECT_NE(lastState(), "state matrix 3 79 79 127 65 79 76 76 69 72");
  EXPECT_EQ(run("decrypt"), "Decrypted: HELLO");
}

TEST_F(CipherExplore, NothingEncryptedIsRefusedPlainly) {
  EXPECT_EQ(run("decrypt"), "Refused: no text is encrypted");
  EXPECT_EQ(run("show"), "Refused: no text is encrypted");
  EXPECT_EQ(run("show colours"), "error: show takes nothing or values");
  run("encrypt A");
  EXPECT_EQ(run("clear"), "Matrix cleared");
  EXPECT_EQ(run("decrypt"), "Refused: no text is encrypted");
}

TEST_F(CipherExplore, ATextLongerThanTheBufferIsCutWhenReadBack) {
  const std::string text(300, 'x');
  EXPECT_EQ(run("encrypt " + text), "Encrypted 300 characters in a 18 x 18 matrix (seed 5489)");
  EXPECT_EQ(run("decrypt"),
            "Decrypted: " + std::string(255, 'x') + "\nCut to the 255 characters its buffer holds");
}

TEST_F(CipherExplore, HostileLinesLeaveAMatrixThatReadsBack) {
  EXPECT_GT(explore_test::runHostileLines(session_), 0);
  run("encrypt HELLO");
  EXPECT_EQ(run("decrypt"), "Decrypted: HELLO");
}

TEST(CipherExploreScript, ReplaysToTheSameAnswersTraceAndStates) {
  const std::string script =
      "seed 77\nencrypt The quick brown fox\ndecrypt\nshow values\nencrypt \"  two  \"\n"
      "seed 78\nencrypt again\nshow\ndecrypt\nclear\ndecrypt\n";
  EXPECT_EQ(explore_test::replayScript(script, 0), explore_test::replayScript(script, 5));
}

}  // namespace
