/*
 * Checks how script text is turned into commands and how mistakes are reported. Parse gives a list
 * in which each command carries its kind, numbers, argument, source line and cleaned text, or
 * throws a ScriptError for a bad line. Two tables drive most of the tests, one of lines that must
 * be read and one of lines that must be refused with an exact message. The rest cover comments,
 * blank lines, line numbers and an unreadable file.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/automation/ScriptError.h"
#include "app/automation/ScriptParser.h"
#include "tests/support/CaseName.h"

namespace {

using Automation::CommandKind;
using Automation::ScriptCommand;
using Automation::ScriptError;
using Automation::ScriptParser;

// Numbers are kept as doubles even where the command takes a count or an index. The argument is
// the empty string for commands that have none.
struct ValidLine {
  const char* name;
  std::string line;
  CommandKind kind;
  std::vector<double> numbers;
  std::string argument;
};

class ValidLineTest : public ::testing::TestWithParam<ValidLine> {};

TEST_P(ValidLineTest, ReadsItsOperands) {
  const auto commands = ScriptParser::Parse(GetParam().line);
  // Must stop the test here on a mismatch, since the checks below index the first command.
  ASSERT_EQ(commands.size(), 1u);
  EXPECT_EQ(commands[0].kind, GetParam().kind);
  EXPECT_EQ(commands[0].numbers, GetParam().numbers);
  EXPECT_EQ(commands[0].argument, GetParam().argument);
}

// For deploy and sweep the kind is split off as the argument and the rest become numbers: deploy
// Archer -2 -14.5 3 gives Archer and {-2, -14.5, 3}. For click the whole rest of the line is the
// name, inner spaces included, while spaces around an argument are dropped.
INSTANTIATE_TEST_SUITE_P(
    Commands, ValidLineTest,
    ::testing::Values(ValidLine{"WaitSeconds", "wait 1.5", CommandKind::WaitSeconds, {1.5}, ""},
                      ValidLine{"WaitFrames", "wait-frames 12", CommandKind::WaitFrames, {12}, ""},
                      ValidLine{"PressWithANegativeFraction", "press 10 -20.5", CommandKind::Press, {10, -20.5}, ""},
                      ValidLine{"MoveWithASignAndAnExponent", "move +3 4e1", CommandKind::Move, {3, 40}, ""},
                      ValidLine{"Release", "release", CommandKind::Release, {}, ""},
                      ValidLine{"Tap", "tap 540 960", CommandKind::Tap, {540, 960}, ""},
                      ValidLine{"TapWorld", "tap-world 0 0.5 -2", CommandKind::TapWorld, {0, 0.5, -2}, ""},
                      ValidLine{"DragWorld", "drag-world 1 2 3 4 5 6", CommandKind::DragWorld, {1, 2, 3, 4, 5, 6}, ""},
                      ValidLine{"DragCell", "drag-cell 0 7", CommandKind::DragCell, {0, 7}, ""},
                      ValidLine{"Deploy", "deploy Archer -2 -14.5 3", CommandKind::Deploy, {-2, -14.5, 3}, "Archer"},
                      ValidLine{"Sweep", "sweep Giant -5 -13 5 -12 2", CommandKind::Sweep, {-5, -13, 5, -12, 2}, "Giant"},
                      ValidLine{"WaitOutcome", "wait-outcome 90", CommandKind::WaitOutcome, {90}, ""},
                      ValidLine{"ClickANameWithASpace", "click Battle Button", CommandKind::Click, {}, "Battle Button"},
                      ValidLine{"Screenshot", "screenshot shots/board.png", CommandKind::Screenshot, {},
                                "shots/board.png"},
                      ValidLine{"Dump", "dump", CommandKind::Dump, {}, ""},
                      ValidLine{"DumpToAFileBetweenSpaces", "dump  state.json  ", CommandKind::Dump, {}, "state.json"},
                      ValidLine{"Quit", "quit", CommandKind::Quit, {}, ""}),
    Testing::ByName());

TEST(ScriptParserTest, SkipsCommentsAndBlankLinesAndKeepsLineNumbers) {
  const auto commands = ScriptParser::Parse("# buy one\n\n  wait 2   # let the board open\r\n\t\nclick Buy\n");
  ASSERT_EQ(commands.size(), 2u);
  EXPECT_EQ(commands[0].line, 3);
  EXPECT_EQ(commands[0].text, "wait 2");
  EXPECT_EQ(commands[1].line, 5);
  EXPECT_EQ(commands[1].text, "click Buy");
}

TEST(ScriptParserTest, AnEmptyScriptHasNoCommands) {
  EXPECT_TRUE(ScriptParser::Parse("").empty());
  EXPECT_TRUE(ScriptParser::Parse("# nothing to do\n").empty());
}

// The message is the full text of the error, so a change of wording or of a usage hint has to be
// made here as well.
struct BadLine {
  const char* name;
  std::string line;
  std::string message;
};

class BadLineTest : public ::testing::TestWithParam<BadLine> {};

// The bad line sits between two good ones, so its number must be 2. A parser that always reported
// the first or the last line would be caught.
TEST_P(BadLineTest, IsRefusedWithItsLineAndText) {
  const std::string script = "wait 1\n" + GetParam().line + "\nquit\n";
  try {
    ScriptParser::Parse(script);
    // Reached only when Parse accepted the line; without it such a case would pass unnoticed.
    FAIL() << "no error for: " << GetParam().line;
  } catch (const ScriptError& error) {
    EXPECT_EQ(error.Line(), 2);
    EXPECT_EQ(std::string(error.what()), GetParam().message);
  }
}

// The count is checked before the numbers are read: release now complains of one operand too many,
// not that now is no number, while wait soon has the right count and gets the second complaint.
// Command names are case-sensitive, and comments are cut off before the line is quoted, so the
// screenshot case shows only its first word.
INSTANTIATE_TEST_SUITE_P(
    Mistakes, BadLineTest,
    ::testing::Values(
        BadLine{"UnknownCommand", "jump 3", "script line 2 (jump 3): unknown command 'jump'"},
        BadLine{"CapitalisedCommand", "Tap 1 2", "script line 2 (Tap 1 2): unknown command 'Tap'"},
        BadLine{"TooFewNumbers", "tap 1", "script line 2 (tap 1): expected 2 numbers, found 1; write it as: tap X Y"},
        BadLine{"TooManyNumbers", "release now",
                "script line 2 (release now): expected 0 numbers, found 1; write it as: release"},
        BadLine{"NotANumber", "wait soon",
                "script line 2 (wait soon): 'soon' is not a number; write it as: wait SECONDS"},
        BadLine{"Infinity", "wait inf", "script line 2 (wait inf): 'inf' is not a number; write it as: wait SECONDS"},
        BadLine{"NegativeWait", "wait -1",
                "script line 2 (wait -1): a wait cannot be negative; write it as: wait SECONDS"},
        BadLine{"FractionOfAFrame", "wait-frames 2.5",
                "script line 2 (wait-frames 2.5): '2.5' is not a whole number of 0 or more; write it as: wait-frames N"},
        BadLine{"NegativeCell", "drag-cell -1 2",
                "script line 2 (drag-cell -1 2): '-1' is not a whole number of 0 or more; write it as: drag-cell FROM "
                "TO"},
        BadLine{"DeployWithoutAKind", "deploy",
                "script line 2 (deploy): a warrior kind is missing; write it as: deploy KIND X Z COUNT"},
        BadLine{"DeployWithoutACount", "deploy Giant 0 -14",
                "script line 2 (deploy Giant 0 -14): expected 3 numbers, found 2; write it as: deploy KIND X Z COUNT"},
        BadLine{"DeployingNobody", "deploy Giant 0 -14 0",
                "script line 2 (deploy Giant 0 -14 0): '0' is not a whole number of 1 or more; write it as: deploy "
                "KIND X Z COUNT"},
        BadLine{"SweepingNobody", "sweep Giant 0 -14 2 -14 0.5",
                "script line 2 (sweep Giant 0 -14 2 -14 0.5): '0.5' is not a whole number of 1 or more; write it as: "
                "sweep KIND X1 Z1 X2 Z2 COUNT"},
        BadLine{"NegativeOutcomeWait", "wait-outcome -5",
                "script line 2 (wait-outcome -5): a wait cannot be negative; write it as: wait-outcome SECONDS"},
        BadLine{"ClickWithoutAName", "click",
                "script line 2 (click): a name or file is missing; write it as: click NAME"},
        BadLine{"ScreenshotWithOnlyAComment", "screenshot  # where?",
                "script line 2 (screenshot): a name or file is missing; write it as: screenshot FILE"}),
    Testing::ByName());

TEST(ScriptParserTest, AMissingFileIsNamed) {
  // The inner handler checks the message and then throws again, so the outer check still sees the
  // exception and a call that throws nothing fails the test.
  EXPECT_THROW(
      {
        try {
          ScriptParser::ParseFile("/nonexistent/play.txt");
        } catch (const std::runtime_error& error) {
          EXPECT_STREQ(error.what(), "cannot read the script '/nonexistent/play.txt'");
          throw;
        }
      },
      std::runtime_error);
}

}  // namespace
