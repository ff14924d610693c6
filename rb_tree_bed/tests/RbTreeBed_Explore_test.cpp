// RbTreeBed's Explore driver: insertions (present letters ignored), generated letters, the
// traversals and clear, each checked by its answer, the tree's rules and the state it reports.
#include "RbTreeBed_Explore.h"

#include <set>

#include "Explore_Entry.h"
#include "Explore_Test_Support.h"
#include "Explore_Tree_Measure.h"

namespace {

using explore_test::ExploreSessionTest;

// The checks rest on three things from the base fixture: run gives a line's answer, printed_ holds
// what the modules printed during the latest run, and lastState gives the state reported since it
// was last asked for, or an empty text.
class RbTreeExplore : public ExploreSessionTest {
 protected:
  // Read from the structure on each call, because an insertion can change the root and clear
  // empties the link; a pointer kept from before a run could be stale.
  const RedBlackNodeType* tree() const { return session_->structure->tree; }
};

TEST_F(RbTreeExplore, InsertsLettersInOrderAndKeepsTheRules) {
  // The blank only separates words and is not inserted. M becomes the black root, and G and R
  // become its red children without a rotation, which gives height 1.
  EXPECT_EQ(run("insert M GR"), "Inserted M\nInserted G\nInserted R\nNodes: 3, height: 1");
  EXPECT_TRUE(checkRBTInvariants(tree()));
  // The report is in preorder: each node gives its letter and its colour, and a dot stands for an
  // empty link. G and R are leaves, so two dots follow each.
  EXPECT_EQ(lastState(), "state tree =M =B =G =R . . =R =R . .");
  // The module's own trace is printed, starting with the first insertion's heading.
  EXPECT_EQ(printed_.rfind("\nInserting M and resolving\n", 0), 0u) << printed_;
}

TEST_F(RbTreeExplore, APresentLetterIsIgnoredAndTheTreeStaysAsItWas) {
  run("insert MGR");
  // Takes the report of the first insertion, so that the one compared below can only come from the
  // ignored letter.
  lastState();
  EXPECT_EQ(run("insert G"), "G is present: ignored\nNodes: 3, height: 1");
  EXPECT_EQ(printed_, "");
  EXPECT_EQ(lastState(), "state tree =M =B =G =R . . =R =R . .");
}

TEST_F(RbTreeExplore, SortedLettersRotateAndStayBalanced) {
  const std::string answer = run("generate 20 sorted 3");
  EXPECT_EQ(answer.rfind("Letters: ", 0), 0u);
  ASSERT_TRUE(checkRBTInvariants(tree()));
  int height = 0;
  const int count = measureExploreTree(tree(), &height);
  EXPECT_LE(count, 20);
  // With 20 distinct letters 2 log2(21) is about 8.8, so a whole height can be 8 at most; repeated
  // letters only make the tree smaller.
  EXPECT_LE(height, 2 * 4);  // at most 2 log2(count + 1) for a red-black tree
  EXPECT_NE(answer.find(formatExplore("Nodes: %d, height: %d", count, height)), std::string::npos);
  // Every distinct letter generated is in the tree once.
  const std::string letters = answer.substr(9, answer.find('\n') - 9);
  // The heading "Letters: " is 9 characters long, so the text from there to the line break is the
  // letters alone. Repeats are listed too, which is why the size is 20 even when the tree holds
  // fewer nodes.
  EXPECT_EQ(letters.size(), 20u);
  EXPECT_EQ(static_cast<std::size_t>(count), std::set<char>(letters.begin(), letters.end()).size());
  // The answer says how many of the letters were new.
  EXPECT_NE(answer.find(formatExplore("Generated 20 letters, %d inserted, %d already present (a "
                                      "tree of letters holds at most 52)\n",
                                      count, 20 - count)),
            std::string::npos)
      << answer;
}

// One "generate" line draws at most 1,000 letters; one more is refused whole, the tree left as the
// last line made it.
TEST_F(RbTreeExplore, GeneratesAtMostAThousandLettersFromOneLine) {
  const std::string answer = run("generate 1000 random 2");
  ASSERT_EQ(answer.rfind("Letters: ", 0), 0u) << answer;
  // The line break stands right after the 9 characters of the heading and the 1000 letters, so its
  // position proves how many were drawn.
  EXPECT_EQ(answer.find('\n'), 9u + 1000u);
  EXPECT_TRUE(checkRBTInvariants(tree()));
  EXPECT_NE(lastState(), "");
  EXPECT_EQ(run("generate 1001 random 2"), "error: 1001 is no whole number from 0 to 1000");
  EXPECT_EQ(lastState(), "");
  EXPECT_EQ(session_->script, "seed 0\ngenerate 1000 random 2\n");
  // The answer to inorder is just the size line, which is also the last line of the generate
  // answer; equal texts show that the refused line left node count and height alone.
  EXPECT_EQ(run("inorder"), answer.substr(answer.rfind('\n') + 1));
}

TEST_F(RbTreeExplore, TraversalsPrintTheModulesLines) {
  run("insert MGR");
  EXPECT_EQ(run("inorder"), "Nodes: 3, height: 1");
  // Every node is printed as " letter/colour; " with a blank at both ends, hence the two blanks
  // between nodes. The traversal goes to standard output, while the answer holds only the size
  // line.
  EXPECT_EQ(printed_, "\nInorder  :  G/R;  M/B;  R/R; \n");
  run("preorder");
  EXPECT_EQ(printed_, "\nPreorder :  M/B;  G/R;  R/R; \n");
  run("postorder");
  EXPECT_EQ(printed_, "\nPostorder:  G/R;  R/R;  M/B; \n");
}

TEST_F(RbTreeExplore, ClearEmptiesTheTree) {
  run("insert ABCDEF");
  EXPECT_EQ(run("clear"), "Tree cleared");
  EXPECT_EQ(tree(), nullptr);
  // An empty tree is reported as a single empty link, and its height is -1 because a lone node
  // already counts as 0.
  EXPECT_EQ(lastState(), "state tree .");
  EXPECT_EQ(run("inorder"), "Nodes: 0, height: -1");
}

TEST_F(RbTreeExplore, OneCommandRunsOneLineAndKeepsOnlyItInTheScript) {
  // The text after the line break is dropped: B is neither inserted nor written to the script.
  EXPECT_EQ(run("insert A\ninsert B"), "Inserted A\nNodes: 1, height: 0");
  EXPECT_EQ(session_->script, "seed 0\ninsert A\n");
}

struct BadLine {
  const char* name;  // the case's name in the test list
  const char* line;
  const char* answer;
};

// TEST_P needs both bases: the fixture supplies the session and WithParamInterface supplies
// GetParam.
class RbTreeExploreBadLine : public RbTreeExplore, public ::testing::WithParamInterface<BadLine> {};

TEST_P(RbTreeExploreBadLine, AnswersAnErrorAndChangesNothing) {
  // One node is put in first, so that a line which wrongly cleared or added something would show
  // in the closing size line.
  run("insert K");
  lastState();
  EXPECT_EQ(run(GetParam().line), GetParam().answer);
  EXPECT_EQ(lastState(), "");  // nothing ran, nothing reported
  EXPECT_EQ(session_->script, "seed 0\ninsert K\n");
  EXPECT_EQ(run("inorder"), "Nodes: 1, height: 0");
}

// The last two cases answer nothing instead of an error, yet must equally leave tree, script and
// state report alone. The name field becomes part of the test's name, so it has to be unique and
// free of blanks and punctuation.
INSTANTIATE_TEST_SUITE_P(
    Lines, RbTreeExploreBadLine,
    ::testing::Values(BadLine{"MissingLetters", "insert", "error: insert takes LETTERS..."},
                      BadLine{"UnknownOperation", "fly K",
                              "error: no operation fly (help lists them)"},
                      BadLine{"ExtraWord", "inorder now", "error: inorder takes nothing"},
                      BadLine{"UnknownKind", "generate 5 zigzag 1",
                              "error: the kinds are random, sorted, reversed, nearly, few"},
                      BadLine{"CountNotANumber", "generate many sorted 1",
                              "error: many is no whole number from 0 to 1000"},
                      BadLine{"NegativeSeed", "generate 5 sorted -1",
                              "error: the seed is a whole number from 0 to 4294967295"},
                      BadLine{"UnclosedQuote", "insert \"AB", "error: a quote is not closed"},
                      BadLine{"SeedNotANumber", "seed x",
                              "error: seed takes one whole number from 0 to 4294967295"},
                      BadLine{"EmptyLine", "", ""}, BadLine{"Note", "# a note", ""}),
    [](const ::testing::TestParamInfo<BadLine>& info) { return std::string(info.param.name); });

TEST_F(RbTreeExplore, HostileLinesLeaveATreeThatKeepsTheRules) {
  run("insert MGRBJ");
  EXPECT_GT(explore_test::runHostileLines(session_), 0);
  // The rules are checked once, after the whole run of lines, on whatever tree they left.
  EXPECT_TRUE(checkRBTInvariants(tree()));
}

TEST(RbTreeExploreScript, ReplaysToTheSameAnswersTraceAndStates) {
  const std::string script =
      "seed 5\ninsert MGRBJ\ngenerate 30 random 8\ninsert M\ninorder\n"
      "generate 10 reversed 2\npostorder\nclear\ninsert z\npreorder\n";
  // The two replays get different second arguments, which must not show in the text. The clear in
  // the script must leave the empty tree's report there, which proves that states are compared and
  // not just answers.
  const std::string first = explore_test::replayScript(script, 1);
  EXPECT_EQ(first, explore_test::replayScript(script, 2));
  EXPECT_NE(first.find("state tree ."), std::string::npos);
}

TEST(RbTreeExploreEntry, RunsLinesAndHandsOutTheLogOnce) {
  exploreStart(3);
  // Discards what was logged so far, so that the log taken below starts with the insertion.
  observeTakeLog();
  std::string answer;
  test_support::captureStdout([&] { answer = exploreRun("insert A"); });
  EXPECT_EQ(answer, "Inserted A\nNodes: 1, height: 0");
  const std::string log = exploreTakeLog();
  // Exactly one state line is expected, since one command ran; the second take below must be empty
  // because the first one used up the log.
  EXPECT_EQ(explore_test::stateLines(log), std::vector<std::string>{"state tree =A =B . ."});
  EXPECT_NE(log.find(" mark "), std::string::npos);  // the module's marks are in it
  EXPECT_EQ(std::string(exploreTakeLog()), "");
  EXPECT_EQ(std::string(exploreScriptText()), "seed 3\ninsert A\n");
  exploreEnd();
}

}  // namespace
