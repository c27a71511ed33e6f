// Saves written on a thread of their own: in order, merged while they wait,
// never written apart after a failure, and all on the disk at the end.
#include <gtest/gtest.h>

#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/BackgroundWriter.h"
#include "engine/core/Debug.h"
#include "engine/core/FileJournal.h"
#include "engine/core/SettingsStore.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/FileContents.h"

namespace {

namespace fs = std::filesystem;
using Engine::BackgroundWriter;
using Engine::FileJournal;
using Entries = std::vector<FileJournal::Entry>;

// A commit that records every change it is given, can be held back until the
// test lets it go, and fails while told to.
class RecordingCommit {
 public:
  BackgroundWriter::Commit Function() {
    return [this](const Entries& entries, std::string& error) {
      std::unique_lock<std::mutex> lock(_mutex);
      _entered = true;
      _changed.notify_all();
      _changed.wait(lock, [this] { return !_held; });
      _changes.push_back(entries);
      if (_failing) error = "the disk is full";
      return !_failing;
    };
  }
  void Hold() { Set(_held, true); }
  void Release() { Set(_held, false); }
  void SetFailing(bool failing) { Set(_failing, failing); }
  // Returns once a commit has begun (and is held, if the test holds it).
  void AwaitCommitBegun() {
    std::unique_lock<std::mutex> lock(_mutex);
    _changed.wait(lock, [this] { return _entered; });
  }
  std::vector<Entries> Changes() {
    const std::lock_guard<std::mutex> lock(_mutex);
    return _changes;
  }

 private:
  void Set(bool& flag, bool value) {
    {
      const std::lock_guard<std::mutex> lock(_mutex);
      flag = value;
    }
    _changed.notify_all();
  }

  std::mutex _mutex;
  std::condition_variable _changed;
  bool _held = false;
  bool _failing = false;
  bool _entered = false;
  std::vector<Entries> _changes;
};

std::string Describe(const Entries& entries) {
  std::string text;
  for (const FileJournal::Entry& entry : entries) text += entry.fileName + "=" + entry.content + ";";
  return text;
}

std::vector<std::string> Described(const std::vector<Entries>& changes) {
  std::vector<std::string> texts;
  for (const Entries& change : changes) texts.push_back(Describe(change));
  return texts;
}

class BackgroundWriterTest : public ::testing::Test {
 protected:
  RecordingCommit commit;
  BackgroundWriter writer{commit.Function()};
};

TEST_F(BackgroundWriterTest, ChangesSubmittedOneByOneAreWrittenInTheirOrder) {
  for (const char* board : {"first", "second", "third"}) {
    writer.Submit({{"board.dat", board}});
    writer.WaitUntilIdle();
  }
  EXPECT_EQ(Described(commit.Changes()),
            (std::vector<std::string>{"board.dat=first;", "board.dat=second;", "board.dat=third;"}));
}

// While the disk is busy, the frames' saves wait and then go as one change of the latest moment.
TEST_F(BackgroundWriterTest, ChangesWaitingTogetherGoAsOneWithEachFilesNewestContent) {
  commit.Hold();
  writer.Submit({{"board.dat", "bought"}});
  commit.AwaitCommitBegun();
  writer.Submit({{"board.dat", "moved"}});
  writer.Submit({{"settings.json", "paid"}});
  writer.Submit({{"board.dat", "sold"}, {"settings.json", "refunded"}});
  commit.Release();
  writer.WaitUntilIdle();
  EXPECT_EQ(Described(commit.Changes()),
            (std::vector<std::string>{"board.dat=bought;", "board.dat=sold;settings.json=refunded;"}));
}

TEST_F(BackgroundWriterTest, AFailedChangeGoesWithTheNextSoItsFilesAreNeverWrittenApart) {
  commit.SetFailing(true);
  writer.Submit({{"board.dat", "paid board"}, {"settings.json", "paid"}});
  writer.WaitUntilIdle();
  EXPECT_TRUE(writer.HasFailedChanges());
  EXPECT_EQ(writer.TakeErrors(), std::vector<std::string>{"the disk is full"});
  EXPECT_TRUE(writer.TakeErrors().empty()) << "an error is told once";

  commit.SetFailing(false);
  writer.Submit({{"settings.json", "music off"}});
  writer.WaitUntilIdle();
  EXPECT_FALSE(writer.HasFailedChanges());
  EXPECT_EQ(Describe(commit.Changes().back()), "board.dat=paid board;settings.json=music off;");
}

// The player's actions never run more than one change ahead of the disk.
TEST_F(BackgroundWriterTest, RoomIsMadeOnlyOnceTheChangeBeingWrittenIsOnTheDisk) {
  commit.Hold();
  writer.Submit({{"board.dat", "bought"}});
  commit.AwaitCommitBegun();
  writer.WaitForRoom();  // nothing waits behind the change being written: room at once
  writer.Submit({{"board.dat", "moved"}});
  std::thread disk([this] { commit.Release(); });
  writer.WaitForRoom();
  EXPECT_FALSE(commit.Changes().empty()) << "room was made before the change being written was done";
  disk.join();
}

TEST_F(BackgroundWriterTest, NothingToTryAgainWritesNothing) {
  writer.Submit({});
  writer.WaitUntilIdle();
  EXPECT_TRUE(commit.Changes().empty());
}

TEST(BackgroundWriterEnd, DestroyingTheWriterWritesWhatIsStillWaiting) {
  RecordingCommit commit;
  {
    BackgroundWriter writer(commit.Function());
    commit.Hold();
    writer.Submit({{"board.dat", "first"}});
    commit.AwaitCommitBegun();
    writer.Submit({{"board.dat", "last"}});
    commit.Release();
  }
  EXPECT_EQ(Describe(commit.Changes().back()), "board.dat=last;");
}

// The store as the game's executable makes it.
class StoreWritingInTheBackgroundTest : public Testing::EngineFixture {
 protected:
  void SetUp() override { MakeRuntime(BackgroundConfig()); }
  static Engine::RuntimeConfig BackgroundConfig() {
    Engine::RuntimeConfig config;
    config.writeSavesInBackground = true;
    return config;
  }
  Engine::SettingsStore& Store() { return runtime->Settings(); }
  std::string OnDisk(const std::string& name) const { return Testing::ReadText(data.File(name)); }
  int StoredBalance() {
    MakeRuntime(BackgroundConfig());  // what the next start reads
    return Engine::Settings::GetInt("CurrencyAmount", -1);
  }
};

TEST_F(StoreWritingInTheBackgroundTest, TheLastStateIsOnTheDiskWhenTheGameHasQuit) {
  for (int balance = 1; balance <= 120; ++balance) {  // a balance that counts up frame by frame
    Engine::Settings::SetInt("CurrencyAmount", balance);
    Step();
  }
  std::string error;
  ASSERT_TRUE(Store().SaveWith("board.dat", "last board", error)) << error;
  Engine::Application::Quit();
  Step();
  ASSERT_TRUE(runtime->HasQuit());
  EXPECT_EQ(OnDisk("board.dat"), "last board");
  EXPECT_FALSE(fs::exists(data.File(FileJournal::FileName)));
  EXPECT_EQ(StoredBalance(), 120);
}

TEST_F(StoreWritingInTheBackgroundTest, WritesTheSameBytesAsAStoreThatWritesAtOnce) {
  Engine::Settings::SetInt("CurrencyAmount", 7);
  Engine::Settings::SetString("Name", "Игрок");
  std::string error;
  ASSERT_TRUE(Store().SaveWith("board.dat", "board", error)) << error;
  Store().WaitUntilWritten();
  const std::string written = OnDisk(Engine::SettingsStore::FileName);

  MakeRuntime();
  Engine::Settings::SetInt("CurrencyAmount", 8);
  Engine::Settings::SetInt("CurrencyAmount", 7);
  Store().Save();
  EXPECT_EQ(OnDisk(Engine::SettingsStore::FileName), written);
}

TEST_F(StoreWritingInTheBackgroundTest, AFailedWriteIsReportedOnceAndTheStoreWaitsWithItsFile) {
  Engine::Settings::SetInt("CurrencyAmount", 10);
  Step();
  Store().WaitUntilWritten();
  const std::string storedBefore = OnDisk(Engine::SettingsStore::FileName);
  fs::create_directory(data.File("board.dat"));  // a folder in the file's place makes its replacement fail
  Engine::LogCapture log;
  Engine::Settings::SetInt("CurrencyAmount", 20);
  std::string error;
  ASSERT_TRUE(Store().SaveWith("board.dat", "paid board", error));
  for (int frame = 0; frame < 5; ++frame) {  // each frame tries again, and fails again
    Store().WaitUntilWritten();
    Step();
  }
  EXPECT_TRUE(Store().HasUnsavedChanges());
  EXPECT_EQ(OnDisk(Engine::SettingsStore::FileName), storedBefore) << "never without its board";
  EXPECT_EQ(log.Count("The settings could not be saved"), 1u);
  EXPECT_TRUE(log.Contains("board.dat"));

  fs::remove(data.File("board.dat"));
  Store().WaitUntilWritten();
  Step();
  Store().WaitUntilWritten();
  EXPECT_FALSE(Store().HasUnsavedChanges());
  EXPECT_EQ(OnDisk("board.dat"), "paid board");
  EXPECT_EQ(StoredBalance(), 20);
}

}  // namespace
