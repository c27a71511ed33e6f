/*
 * Runs the save tool in-process through RunSaveTool and judges it by its exit status and by what
 * it writes to the out and err streams. Each test first writes a board save into a temporary
 * folder, either with MergeUnitsListFormat or with SaveBytes when the board would refuse a record.
 * It then calls dump, whose output is parsed as JSON, or check, whose messages are searched for
 * exact wording. The streams gather text over all runs of one test, so a loop that looks at one
 * run's errors has to clear them first.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "app/SaveTool.h"
#include "game/progress/MergeUnitsList.h"
#include "game/progress/MergeUnitsListFormat.h"
#include "tests/game/SaveBytes.h"
#include "tests/support/EngineFixture.h"

namespace {

class SaveToolTest : public ::testing::Test {
 protected:
  void SetUp() override {
    MergeUnitsList board;
    board.AddUnitData(MergeUnitData(0, 2, 4, WarriorType::Archer));
    board.AddUnitData(MergeUnitData(3, 1, 1, WarriorType::Swordman));
    bytes = MergeUnitsListFormat().Write(board);
    WriteFile("good.dat", bytes);
    // Keeps the first half of a valid save, so the file starts correctly and then ends too early.
    WriteFile("cut.dat", std::vector<std::uint8_t>(bytes.begin(), bytes.begin() + static_cast<long>(bytes.size() / 2)));
  }
  void WriteFile(const std::string& name, const std::vector<std::uint8_t>& content) {
    // The stream is a temporary that closes at the end of this statement, so the file is complete
    // before the tool opens it.
    std::ofstream(folder.File(name), std::ios::binary).write(reinterpret_cast<const char*>(content.data()),
                                                             static_cast<std::streamsize>(content.size()));
  }
  // The first argument stands for the program name, as in argv, so the command is the second one.
  int Run(std::vector<std::string> arguments) { return RunSaveTool(arguments, out, err); }

  Testing::TempFolder folder;
  std::vector<std::uint8_t> bytes;
  std::ostringstream out, err;
};

TEST_F(SaveToolTest, DumpShowsTheRecordsInFileOrder) {
  ASSERT_EQ(Run({"save", "dump", folder.File("good.dat")}), 0) << err.str();
  const auto json = nlohmann::json::parse(out.str());
  const std::string text = json.dump();
  // The Archer was added first and JSON arrays keep their order, so its name must come first in
  // the text. If it were missing, find would return npos, the largest value, and the comparison
  // would fail.
  EXPECT_LT(text.find("Archer"), text.find("Swordman")) << text;
}

TEST_F(SaveToolTest, CheckAcceptsAValidSaveAndRejectsDamagedOnes) {
  EXPECT_EQ(Run({"save", "check", folder.File("good.dat")}), 0) << err.str();
  // Three kinds of unreadable input: a save cut short, a path with no file, and a folder instead
  // of a file.
  for (const std::string& bad : {folder.File("cut.dat"), folder.File("missing.dat"), folder.Path()}) {
    err.str("");
    EXPECT_NE(Run({"save", "check", bad}), 0) << bad;
    EXPECT_FALSE(err.str().empty()) << bad;
  }
  // An unknown command must fail even though the file it is given is valid.
  EXPECT_NE(Run({"save", "frobnicate", folder.File("good.dat")}), 0);
}

TEST_F(SaveToolTest, DumpNamesTheLibraryTheFileGives) {
  MergeUnitsList board;
  board.AddUnitData(MergeUnitData(2, 1, 1, WarriorType::Giant));
  // The name given to the format is stored in the save, and dump must report that one rather than
  // a fixed library name.
  WriteFile("other.dat", MergeUnitsListFormat("MyGame").Write(board));
  ASSERT_EQ(Run({"save", "dump", folder.File("other.dat")}), 0) << err.str();
  const auto json = nlohmann::json::parse(out.str());
  EXPECT_EQ(json["library"], "MyGame, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null");
  EXPECT_EQ(json["_mergeUnitsData"][0]["WarriorType"], "Giant");
}

// A cell number no other number in a small save file equals, patched to a negative cell.
constexpr std::int32_t NegativeCellMarker = 7340033;

// One bad record: the name becomes the test's suffix, and the reason is the exact text check must
// print for it.
struct RefusedRecord {
  const char* name;
  MergeUnitData record;
  const char* reason;
};

class SaveCheckTest : public SaveToolTest, public ::testing::WithParamInterface<RefusedRecord> {};

TEST_P(SaveCheckTest, NamesTheRecordTheBoardWouldLeaveOffAndWhy) {
  // The bad record sits at index 1 between two good ones on cells 4 and 6. The last two arguments
  // swap the marker for -1, so the NegativeCell case reaches the tool as cell -1; the other cases
  // do not contain the marker.
  WriteFile("bad.dat", Testing::SaveBytes({{4, 1, 2, WarriorType::Archer}, GetParam().record, {6, 1, 1, WarriorType::Swordman}},
                                          NegativeCellMarker, -1));
  EXPECT_EQ(Run({"save", "check", folder.File("bad.dat")}), 1);
  // The closing bracket before the text and the line break after it pin the whole reason, so a
  // longer or different ending does not match.
  EXPECT_NE(err.str().find(") would be left off the board: " + std::string(GetParam().reason) + "\n"), std::string::npos)
      << err.str();
  EXPECT_NE(err.str().find(": record 1 ("), std::string::npos) << err.str();
  EXPECT_EQ(err.str().find(": record 0 ("), std::string::npos) << "the good records are not named: " << err.str();
  EXPECT_NE(err.str().find("1 of 3 records would be left off the board"), std::string::npos) << err.str();
}

// Each record breaks one rule and is otherwise acceptable. Level limits depend on the kind: level
// 4 exists for a Swordman but not for a Giant. SecondOnACell relies on record 0 of the test body,
// which already stands on cell 4.
INSTANTIATE_TEST_SUITE_P(
    Records, SaveCheckTest,
    ::testing::Values(RefusedRecord{"KindOutOfRange", {0, 1, 1, static_cast<WarriorType>(9)}, "kind 9 is no warrior kind"},
                      RefusedRecord{"LevelZero", {0, 0, 1, WarriorType::Swordman}, "there is no Swordman of level 0 (levels 1 to 4)"},
                      RefusedRecord{"LevelPastTheTemplates", {0, 4, 1, WarriorType::Giant}, "there is no Giant of level 4 (levels 1 to 3)"},
                      RefusedRecord{"AmountBelowOne", {0, 1, 0, WarriorType::Archer}, "amount 0 is below 1"},
                      RefusedRecord{"NegativeCell", {NegativeCellMarker, 1, 1, WarriorType::Archer}, "cell -1 is below 0"},
                      RefusedRecord{"CellPastTheFullBoard", {17, 1, 1, WarriorType::Archer}, "cell 17 is past the board's last cell, 16"},
                      RefusedRecord{"OnTheTrashCell", {12, 1, 1, WarriorType::Swordman}, "cell 12 is the trash cell"},
                      RefusedRecord{"SecondOnACell", {4, 1, 5, WarriorType::Archer}, "cell 4 already holds record 0"}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_F(SaveToolTest, CheckNamesRecordsThatNeedBoughtCells) {
  WriteFile("bought.dat", Testing::SaveBytes({{13, 1, 1, WarriorType::Archer}, {16, 2, 1, WarriorType::Giant}, {11, 1, 1, WarriorType::Archer}}));
  // Needing bought cells is no error: the status stays 0 and the notes go to out. Cell 13 needs
  // one purchase and cell 16 needs four, while cell 11 needs none and so gets no note.
  ASSERT_EQ(Run({"save", "check", folder.File("bought.dat")}), 0) << err.str();
  EXPECT_NE(out.str().find("a valid board save with 3 records"), std::string::npos) << out.str();
  EXPECT_NE(out.str().find("record 0 stands on cell 13, which the board has once a cell is bought"), std::string::npos) << out.str();
  EXPECT_NE(out.str().find("record 1 stands on cell 16, which the board has once 4 cells are bought"), std::string::npos) << out.str();
  EXPECT_EQ(out.str().find("record 2"), std::string::npos) << out.str();
}

TEST_F(SaveToolTest, ARecordRefusedForAnotherReasonDoesNotTakeItsCell) {
  // Both records name cell 5. The first is refused for its amount of 0 before it can claim the
  // cell, so the second must not be reported as a duplicate.
  WriteFile("later.dat", Testing::SaveBytes({{5, 1, 0, WarriorType::Archer}, {5, 1, 1, WarriorType::Archer}}));
  EXPECT_EQ(Run({"save", "check", folder.File("later.dat")}), 1);
  EXPECT_NE(err.str().find("record 0 (cell 5, Archer level 1, amount 0) would be left off the board: amount 0 is below 1"),
            std::string::npos)
      << err.str();
  EXPECT_EQ(err.str().find("record 1"), std::string::npos) << "the loader puts the second record on the free cell: " << err.str();
}

}  // namespace
