// A seeded run of purchases, sales, moves and settings changes, saved the way
// the game saves them, up to a quit: the bytes it leaves on the disk are
// fixed. A change to how saves are written must leave them as they are.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <random>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/FileJournal.h"
#include "engine/core/SettingsStore.h"
#include "game/progress/MergeUnitsListFormat.h"
#include "game/progress/SaveLoadSystem.h"
#include "tests/support/CaseName.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/FileContents.h"

namespace {

std::uint64_t Fnv1a(const std::string& bytes, std::uint64_t hash = 14695981039346656037ull) {
  for (const char byte : bytes) {
    hash ^= static_cast<unsigned char>(byte);
    hash *= 1099511628211ull;
  }
  return hash;
}

struct WriteMode {
  std::string name;
  bool inBackground;
};

class SavedBytesTest : public Testing::EngineFixture, public ::testing::WithParamInterface<WriteMode> {
 protected:
  void SetUp() override {
    Engine::RuntimeConfig config;
    config.writeSavesInBackground = GetParam().inBackground;
    MakeRuntime(config);
  }

  // Draws from the raw generator only: its sequence is the same with every standard library.
  int Draw(int below) { return static_cast<int>(_moments() % static_cast<std::uint32_t>(below)); }

  MergeUnitsList RandomBoard() {
    MergeUnitsList board;
    const int stacks = Draw(17);
    for (int cell = 0; cell < stacks; ++cell)
      board.AddUnitData(MergeUnitData(cell, Draw(6) + 1, Draw(40) + 1, static_cast<WarriorType>(Draw(4))));
    return board;
  }

  // A few frames of play: each frame a purchase, a sale, a move or a settings change, or nothing.
  void Play(int frames) {
    const SaveLoadSystem::SaveLoadSystem<MergeUnitsList> saver("MergeData");
    int balance = 5000;
    int bought = 0;
    for (int frame = 0; frame < frames; ++frame) {
      switch (Draw(5)) {
        case 0:  // a purchase: its price and the board
          balance -= 100 + 50 * bought;
          Engine::Settings::SetInt("CurrencyAmount", balance);
          Engine::Settings::SetInt("AddUnitLevel", ++bought);
          saver.SaveData(RandomBoard());
          break;
        case 1:  // a sale: its refund and the board
          balance += Draw(200);
          Engine::Settings::SetInt("CurrencyAmount", balance);
          saver.SaveData(RandomBoard());
          break;
        case 2:  // a move or a merge: the board alone
          saver.SaveData(RandomBoard());
          break;
        case 3:  // the balance alone, as a battle's reward counts up
          Engine::Settings::SetInt("CurrencyAmount", ++balance);
          break;
        default:
          Engine::Settings::SetFloat("Music", static_cast<float>(Draw(11)) / 10.0f);
      }
      Step();
    }
    Engine::Application::Quit();
    Step();
  }

  std::uint64_t DiskHash() const {
    return Fnv1a(Testing::ReadText(data.File("MergeData.dat")),
                 Fnv1a(Testing::ReadText(data.File(Engine::SettingsStore::FileName))));
  }

  std::mt19937 _moments{20261225};
};

TEST_P(SavedBytesTest, ASeededRunLeavesTheSameBytesOnTheDisk) {
  Play(400);
  ASSERT_TRUE(runtime->HasQuit());
  EXPECT_FALSE(std::filesystem::exists(data.File(Engine::FileJournal::FileName)));
  EXPECT_EQ(DiskHash(), 17103029123535195463u);
}

INSTANTIATE_TEST_SUITE_P(WrittenAtOnceOrInTheBackground, SavedBytesTest,
                         ::testing::Values(WriteMode{"at once", false}, WriteMode{"in the background", true}),
                         Testing::ByName());

}  // namespace
