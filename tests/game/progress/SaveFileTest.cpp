/*
 * Checks that a merge board survives being saved to MergeData.dat and loaded again, and that the
 * file keeps the binary layout of .NET's BinaryFormatter. Some tests go through the saver in both
 * directions; others read the file into a document and follow its references, or build damaged and
 * foreign files by hand. A file that cannot be loaded must raise an error and leave a copy with
 * the .bad suffix, and a save that fails must leave the previous file untouched. All of this
 * happens in the persistent data folder of the fixture's runtime.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/serialization/NrbfReader.h"
#include "engine/serialization/NrbfWriter.h"
#include "game/progress/MergeUnitsListFormat.h"
#include "game/progress/SaveFileException.h"
#include "game/progress/SaveLoadSystem.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/FileContents.h"

using namespace Engine::Serialization;
using BoardSaver = SaveLoadSystem::SaveLoadSystem<MergeUnitsList>;

namespace {

// Binary mode keeps the bytes from being altered by newline translation, and opening the stream
// this way replaces earlier content.
void WriteFile(const std::string& path, const std::vector<std::uint8_t>& bytes) {
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// With no records AddUnitData is never called, so the board has no list at all, which is not the
// same as an empty one.
MergeUnitsList Board(std::initializer_list<MergeUnitData> records) {
  MergeUnitsList board;
  for (const MergeUnitData& data : records) board.AddUnitData(data);
  return board;
}

// The list object and its _items array inside a saved board.
struct SavedList {
  // size is the number of records in use, while items may hold more elements than that. The
  // pointer leads into the document, which must outlive this struct.
  std::int32_t size, version;
  const ArrayObject* items;
};

// Follows the references by id from the root to the list and on to its array. std::get throws when
// a member holds another kind of value, so a board saved without a list cannot be passed here.
SavedList ListIn(const Document& document) {
  const ClassObject& root = document.ClassAt(document.Root(), "root");
  const ClassObject& list = document.ClassAt(std::get<Reference>(*root.Member("_mergeUnitsData")).id, "list");
  return {std::get<Primitive>(*list.Member("_size")).AsInt32("_size"),
          std::get<Primitive>(*list.Member("_version")).AsInt32("_version"),
          &document.ArrayAt(std::get<Reference>(*list.Member("_items")).id, "_items")};
}

// The member is named as the C# compiler names the field behind an automatic property, and the
// file stores it under that name.
std::int32_t CellOf(const Document& document, const Value& element) {
  return std::get<Primitive>(*document.ClassAt(std::get<Reference>(element).id, "record").Member("<CellID>k__BackingField"))
      .AsInt32("cell");
}

}  // namespace

class SaveFile : public Testing::EngineFixture {
 protected:
  std::string Path() const { return Engine::Application::PersistentDataPath() + "/MergeData.dat"; }

  BoardSaver saver{"MergeData"};
  Engine::LogCapture log;
};

TEST_F(SaveFile, LivesInThePersistentDataFolder) { EXPECT_EQ(saver.FullPath(), Path()); }

TEST_F(SaveFile, NoFileGivesABoardWithoutAList) {
  // A missing file is no error: it yields a board whose list pointer is null.
  EXPECT_EQ(saver.GetLoadedData().MergeUnitsDataList(), nullptr);
  EXPECT_TRUE(log.Contains("Default game data loaded!"));
}

TEST_F(SaveFile, RecordsComeBackInTheOrderSaved) {
  const auto board = Board({MergeUnitData(0, 2, 5, WarriorType::Archer), MergeUnitData(3, 1, 12, WarriorType::Elephant)});
  saver.SaveData(board);
  EXPECT_TRUE(log.Contains("Save completed!"));
  EXPECT_EQ(saver.GetLoadedData(), board);
  EXPECT_TRUE(log.Contains("Game data loaded!"));
}

TEST_F(SaveFile, TwoRecordsFillAnArrayOfFourInCellOrder) {
  saver.SaveData(Board({MergeUnitData(0, 2, 5, WarriorType::Archer), MergeUnitData(3, 1, 12, WarriorType::Elephant)}));
  const Document document = NrbfReader().Read(Testing::ReadBytes(Path()));
  const SavedList list = ListIn(document);
  EXPECT_EQ(list.size, 2);
  // Two records were added, and the version counts one change for each.
  EXPECT_EQ(list.version, 2);
  ASSERT_EQ(list.items->elements.size(), 4u);
  EXPECT_EQ(CellOf(document, list.items->elements[0]), 0);
  EXPECT_EQ(CellOf(document, list.items->elements[1]), 3);
  const MergeUnitsList all = MergeUnitsListFormat().FromDocument(document);
  // The two elements past _size are all-zero records.
  for (size_t i = 2; i < 4; ++i) {
    const ClassObject& spare = document.ClassAt(std::get<Reference>(list.items->elements[i]).id, "spare");
    for (const char* member : {"<CellID>k__BackingField", "<Level>k__BackingField", "<Amount>k__BackingField"}) {
      EXPECT_EQ(std::get<Primitive>(*spare.Member(member)).AsInt32(member), 0);
    }
  }
  // Loading stops at _size, so the two spare elements do not turn into records for cell 0.
  EXPECT_EQ(all.MergeUnitsDataList()->size(), 2u);
}

TEST_F(SaveFile, IsWhatTheStandardWriterMakes) {
  // Written by .NET's BinaryFormatter (Mono) for the same board.
  const auto golden = Testing::ReadBytes(std::string(MERGESIEGE_SOURCE_DIR) + "/tests/game/progress/golden/CellsZeroAndThree.dat");
  ASSERT_FALSE(golden.empty());
  saver.SaveData(Board({MergeUnitData(0, 2, 5, WarriorType::Archer), MergeUnitData(3, 1, 12, WarriorType::Elephant)}));
  // Comparing whole files also covers object ids, record order and spare elements, which a round
  // trip through our own reader would not notice.
  EXPECT_EQ(Testing::ReadBytes(Path()), golden);
}

TEST_F(SaveFile, TheArrayGrowsAsTheListDoes) {
  // Capacity starts at 4 and doubles when full, so 4 records still fit in 4 while the fifth moves
  // the array to 8. The pairs sit on both sides of each doubling up to 32.
  const std::pair<size_t, size_t> cases[] = {{1, 4}, {4, 4}, {5, 8}, {8, 8}, {9, 16}, {16, 16}, {17, 32}};
  for (const auto& [count, capacity] : cases) {
    MergeUnitsList board;
    for (size_t i = 0; i < count; ++i) board.AddUnitData(MergeUnitData(static_cast<std::int32_t>(i), 1, 1, WarriorType::Giant));
    saver.SaveData(board);
    const Document document = NrbfReader().Read(Testing::ReadBytes(Path()));
    const SavedList list = ListIn(document);
    EXPECT_EQ(list.items->elements.size(), capacity) << count << " records";
    EXPECT_EQ(static_cast<size_t>(list.size), count);
    EXPECT_EQ(saver.GetLoadedData(), board);
  }
}

TEST_F(SaveFile, ABoardWithoutAListReadsBackWithout) {
  saver.SaveData(MergeUnitsList());
  const Document document = NrbfReader().Read(Testing::ReadBytes(Path()));
  // The member is present and holds an explicit null. Loading it therefore counts as reading a
  // real save, not as falling back to the default.
  EXPECT_TRUE(std::holds_alternative<Null>(*document.ClassAt(document.Root(), "root").Member("_mergeUnitsData")));
  EXPECT_EQ(saver.GetLoadedData().MergeUnitsDataList(), nullptr);
  EXPECT_TRUE(log.Contains("Game data loaded!"));
  EXPECT_FALSE(log.Contains("Default game data loaded!"));
}

TEST_F(SaveFile, AFileCutShortFailsAndIsKeptAside) {
  saver.SaveData(Board({MergeUnitData(1, 1, 1, WarriorType::Swordman)}));
  auto bytes = Testing::ReadBytes(Path());
  bytes.resize(bytes.size() / 2);
  WriteFile(Path(), bytes);
  // An older copy with different content, so the check below can tell a replaced file from one
  // left as it was.
  WriteFile(Path() + ".bad", {1, 2, 3});

  EXPECT_THROW(saver.GetLoadedData(), NrbfException);
  EXPECT_EQ(Testing::ReadBytes(Path()), bytes) << "the damaged file stays where it was";
  EXPECT_EQ(Testing::ReadBytes(Path() + ".bad"), bytes) << "an older copy is replaced";
  EXPECT_FALSE(log.Contains("Game data loaded!"));

  const auto board = Board({MergeUnitData(2, 2, 2, WarriorType::Archer)});
  // The damaged file must not block play: the next save writes over it and loads normally.
  saver.SaveData(board);
  EXPECT_EQ(saver.GetLoadedData(), board);
}

TEST_F(SaveFile, ARootOfAnotherTypeFails) {
  Document document;
  // A well-formed file with a single memberless object, so the load can fail on the root's class
  // and not on the format.
  const auto layout = std::make_shared<const ClassLayout>(ClassLayout{"TestData", "Other", true, {}, {}});
  document.SetRoot(document.Add(Object{false, ClassObject{layout, {}}}));
  WriteFile(Path(), NrbfWriter().Write(document));
  try {
    saver.GetLoadedData();
    FAIL() << "a foreign root was accepted";
  } catch (const NrbfException& error) {
    EXPECT_NE(std::string(error.what()).find("not MergeUnitsList"), std::string::npos) << error.what();
  }
  EXPECT_TRUE(std::filesystem::exists(Path() + ".bad"));
}

TEST_F(SaveFile, IsWrittenUnderTheGamesOwnLibraryName) {
  saver.SaveData(Board({MergeUnitData(1, 1, 1, WarriorType::Swordman)}));
  const auto bytes = Testing::ReadBytes(Path());
  // The string is built from both ends of the buffer, since the zero bytes in the file would cut
  // short one made from a plain pointer.
  EXPECT_NE(std::string(bytes.begin(), bytes.end()).find("mergesiege, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null"),
            std::string::npos);
}

TEST_F(SaveFile, AFileOfAnotherLibraryNameLoads) {
  const auto board = Board({MergeUnitData(1, 1, 1, WarriorType::Swordman), MergeUnitData(4, 2, 3, WarriorType::Archer)});
  // The library name given to the format decides what is written; the default saver must accept
  // another name on loading and must not treat the file as damaged.
  SaveLoadSystem::SaveLoadSystem<MergeUnitsList>("MergeData", MergeUnitsListFormat("MyGame")).SaveData(board);
  EXPECT_EQ(saver.GetLoadedData(), board);
  EXPECT_FALSE(std::filesystem::exists(Path() + ".bad"));
}

TEST_F(SaveFile, ASaveOfAnEarlierBuildLoads) {
  // Written by the standard writer under the library name earlier builds of the game used.
  WriteFile(Path(), Testing::ReadBytes(std::string(MERGESIEGE_SOURCE_DIR) + "/tests/game/progress/golden/CellsZeroAndThreeEarlierBuild.dat"));
  EXPECT_EQ(saver.GetLoadedData(),
            Board({MergeUnitData(0, 2, 5, WarriorType::Archer), MergeUnitData(3, 1, 12, WarriorType::Elephant)}));
}

TEST_F(SaveFile, ClassesOfTwoLibrariesInOneFileFail) {
  const Document written = MergeUnitsListFormat("MyGame").ToDocument(Board({MergeUnitData(1, 1, 1, WarriorType::Swordman)}));
  // The same graph with its root's class moved to another library.
  Document mixed;
  // Objects go in under their old ids, so the references between them still resolve and the
  // library name is the one thing that differs.
  for (const auto& [id, object] : written.Objects()) {
    Object copy = object;
    if (id == written.Root()) {
      auto& root = std::get<ClassObject>(copy.body);
      // The layout is const and held by a shared pointer, so it is copied, changed and wrapped
      // anew; the layouts in the written document stay as they are.
      ClassLayout layout = *root.layout;
      layout.library = MergeUnitsListFormat("Other").Library();
      root.layout = std::make_shared<const ClassLayout>(std::move(layout));
    }
    mixed.Insert(id, std::move(copy));
  }
  mixed.SetRoot(written.Root());
  WriteFile(Path(), NrbfWriter().Write(mixed));
  // Any one library name is accepted, but the classes within a file have to agree on it.
  EXPECT_THROW(saver.GetLoadedData(), NrbfException);
}

TEST_F(SaveFile, ASaveThatFailsHalfWayKeepsTheOldFile) {
  const auto board = Board({MergeUnitData(5, 3, 9, WarriorType::Giant)});
  saver.SaveData(board);
  const auto before = Testing::ReadBytes(Path());
  // The first save has already logged its completion, which would hide whether the failing one
  // logs it too.
  log.Clear();
  {
    // The replacement does not fit, as on a full disk.
    const Testing::FileSizeLimit full(8);
    EXPECT_THROW(saver.SaveData(MergeUnitsList()), SaveLoadSystem::SaveFileException);
  }
  EXPECT_FALSE(log.Contains("Save completed!"));
  EXPECT_EQ(Testing::ReadBytes(Path()), before);
  EXPECT_EQ(saver.GetLoadedData(), board);
}

// The game's store writes in the background: a board opened right after a save reads that save.
TEST_F(SaveFile, ALoadRightAfterABackgroundSaveReadsThatSave) {
  Engine::RuntimeConfig config;
  config.writeSavesInBackground = true;
  MakeRuntime(config);
  // The amount differs in every round, so a load that returned the previous save would be caught:
  // round 3 would read 2.
  for (int amount = 1; amount <= 5; ++amount) {
    const auto board = Board({MergeUnitData(0, 1, amount, WarriorType::Swordman)});
    saver.SaveData(board);
    EXPECT_EQ(saver.GetLoadedData(), board) << amount;
  }
}

TEST_F(SaveFile, ExtremeValuesSurvive) {
  constexpr std::int32_t Max = std::numeric_limits<std::int32_t>::max();
  // Pairs the largest value in all three numbers with a default record, whose numbers are all 0.
  const auto board = Board({MergeUnitData(Max, Max, Max, WarriorType::Elephant), MergeUnitData()});
  saver.SaveData(board);
  EXPECT_EQ(saver.GetLoadedData(), board);
}
