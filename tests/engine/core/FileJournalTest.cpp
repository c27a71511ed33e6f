// Files replaced as one change, what a start finds after a kill between the
// steps of that change, and the settings store saved together with a file.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/FileJournal.h"
#include "engine/core/SettingsStore.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/FileContents.h"

namespace {

using Testing::ReadText;
using Testing::WriteText;

namespace fs = std::filesystem;
using Engine::FileJournal;



class FileJournalTest : public ::testing::Test {
 protected:
  void SetUp() override { StartFromTheOldFiles(); }
  // Apart from SetUp because a recovery replaces both files, and a test that loops needs the old
  // ones back for each round.
  void StartFromTheOldFiles() {
    WriteText(folder.File("board.dat"), "old board");
    WriteText(folder.File("settings.json"), "old settings");
  }
  // Checks the journal along with the files: one that stayed behind would be taken for an
  // interrupted save at the next start.
  void ExpectFiles(const std::string& board, const std::string& settings, const std::string& when) const {
    EXPECT_EQ(ReadText(folder.File("board.dat")), board) << when;
    EXPECT_EQ(ReadText(folder.File("settings.json")), settings) << when;
    EXPECT_FALSE(fs::exists(folder.File(FileJournal::FileName))) << when << ": the journal is left behind";
  }
  // Carries out only the first step of a commit: the journal is on the disk and the files it names
  // are untouched, just as a kill at that moment would leave them. Returns the journal's bytes so
  // that a test can damage them. It uses EXPECT because ASSERT cannot be used in a function that
  // returns a value.
  std::string JournalOf(const std::vector<FileJournal::Entry>& entries) const {
    std::string error;
    EXPECT_TRUE(journal.WriteJournal(entries, error)) << error;
    return ReadText(folder.File(FileJournal::FileName));
  }

  Testing::TempFolder folder;
  // Works in the folder declared above it, which therefore has to come first.
  FileJournal journal{folder.Path()};
  const std::vector<FileJournal::Entry> change = {{"board.dat", "new board"}, {"settings.json", "new settings"}};
};

TEST_F(FileJournalTest, ACommitReplacesEveryFileAndLeavesNoJournal) {
  std::string error;
  ASSERT_TRUE(journal.Commit(change, error)) << error;
  ExpectFiles("new board", "new settings", "after the commit");
}

// However far the files had got when the kill came, the next start completes the change.
TEST_F(FileJournalTest, AKillAfterTheJournalWasWrittenIsFinishedAtTheNextStart) {
  // Runs from no file replaced to all of them, here 0, 1 and 2. In the last round only the
  // journal's removal was still to come, so recovery must also cope with files that already hold
  // the new content.
  for (size_t replaced = 0; replaced <= change.size(); ++replaced) {
    StartFromTheOldFiles();
    JournalOf(change);
    std::string error;
    // Applying only the first entries stands for the kill: the rest of the change exists in the
    // journal alone.
    ASSERT_TRUE(journal.Apply({change.begin(), change.begin() + static_cast<long>(replaced)}, error)) << error;
    Engine::LogCapture log;
    journal.Recover();
    ExpectFiles("new board", "new settings", std::to_string(replaced) + " files replaced before the kill");
    EXPECT_TRUE(log.Contains("An interrupted save was finished: board.dat, settings.json"));
  }
}

// Cut short while being written, or damaged since: none of its files was touched yet, so it is dropped.
TEST_F(FileJournalTest, AnIncompleteOrDamagedJournalIsDiscardedAndTheOldFilesStay) {
  const std::string whole = JournalOf(change);
  std::vector<std::string> broken;
  // Takes every proper prefix of the journal, from an empty file up to one that lacks just its
  // last byte.
  for (size_t length = 0; length < whole.size(); ++length) broken.push_back(whole.substr(0, length));
  for (size_t at : {size_t{0}, whole.size() / 2, whole.size() - 1}) {
    broken.push_back(whole);
    // Flipping a single bit always changes the byte and keeps the length, so a check of the size
    // alone would not notice this damage.
    broken.back()[at] = static_cast<char>(broken.back()[at] ^ 0x20);
  }
  for (const std::string& damaged : broken) {
    WriteText(folder.File(FileJournal::FileName), damaged);
    Engine::LogCapture log;
    journal.Recover();
    // The old files stay and the journal is gone after each round, so the next one needs no reset.
    ExpectFiles("old board", "old settings", "a journal of " + std::to_string(damaged.size()) + " bytes");
    EXPECT_TRUE(log.Contains("was discarded")) << damaged.size();
  }
}

TEST_F(FileJournalTest, AJournalNamingAFileOutsideItsFolderIsDiscarded) {
  // A path that climbs out, a full path even though it leads into the folder, and the folder
  // itself are all refused: an entry has to be a plain file name.
  for (const std::string& name : {std::string("../escaped"), folder.File("inner"), std::string("."), std::string()}) {
    // The valid entry comes first on purpose. The board must stay old, which shows that the names
    // are checked before anything is replaced, not one by one along the way.
    JournalOf({{"board.dat", "new board"}, {name, "anything"}});
    Engine::LogCapture log;
    journal.Recover();
    ExpectFiles("old board", "old settings", "'" + name + "'");
    EXPECT_TRUE(log.Contains("which is not a file of its folder")) << name;
  }
  EXPECT_FALSE(fs::exists(folder.File("../escaped")));
}

class SettingsSavedWithAFileTest : public Testing::EngineFixture {
 protected:
  std::string Board() const { return ReadText(data.File("board.dat")); }
  // Builds a new runtime, so the value comes from the disk and not from the old store's memory.
  // The result is -1 if no balance was stored. Unsaved state of the old runtime is no longer at
  // hand, so tests call this after their checks on the store.
  int StoredBalance() {
    MakeRuntime();  // what the next start reads
    return Engine::Settings::GetInt("CurrencyAmount", -1);
  }
  Engine::SettingsStore& Store() { return runtime->Settings(); }
};

TEST_F(SettingsSavedWithAFileTest, TheFileAndTheStoresChangesAreWrittenTogether) {
  std::string error;
  ASSERT_TRUE(Store().SaveWith("board.dat", "first board", error)) << error;
  EXPECT_FALSE(fs::exists(data.File(Engine::SettingsStore::FileName))) << "an unchanged store is not rewritten";

  Engine::Settings::SetInt("CurrencyAmount", 50);
  ASSERT_TRUE(Store().SaveWith("board.dat", "second board", error)) << error;
  EXPECT_FALSE(Store().HasUnsavedChanges());
  EXPECT_FALSE(fs::exists(data.File(FileJournal::FileName)));
  EXPECT_EQ(Board(), "second board");
  EXPECT_EQ(StoredBalance(), 50);
}

TEST_F(SettingsSavedWithAFileTest, AFileThatCouldNotBeSavedWaitsForTheStoresNextSaveAndTheStoreWaitsForIt) {
  Engine::Settings::SetInt("CurrencyAmount", 10);
  Store().Save();
  // The stored bytes with balance 10, to be compared after the failed attempts to save 20.
  const std::string storedBefore = ReadText(data.File(Engine::SettingsStore::FileName));
  // A folder in the file's place makes its replacement fail.
  fs::create_directory(data.File("board.dat"));
  Engine::Settings::SetInt("CurrencyAmount", 20);
  std::string error;
  EXPECT_FALSE(Store().SaveWith("board.dat", "paid board", error));
  EXPECT_NE(error.find("board.dat"), std::string::npos) << error;
  Step();  // the end of the frame saves the store again, and fails again: never without its board
  EXPECT_TRUE(Store().HasUnsavedChanges());
  // Had the store gone ahead by itself, the disk would hold the new balance of 20 beside a board
  // that was never written.
  EXPECT_EQ(ReadText(data.File(Engine::SettingsStore::FileName)), storedBefore);

  fs::remove(data.File("board.dat"));
  // No second SaveWith is needed: the store kept the board's content, and the save at the end of
  // this frame writes both.
  Step();
  EXPECT_FALSE(Store().HasUnsavedChanges());
  EXPECT_EQ(Board(), "paid board");
  EXPECT_EQ(StoredBalance(), 20);
  EXPECT_FALSE(fs::exists(data.File(FileJournal::FileName)));
}

}  // namespace
