// The board loader under libFuzzer: any bytes as the board save file, opened by
// the game's own merge board, booted headless once and reopened for each input
// as coming back from a battle does. Whatever the file holds, the board opens
// without an unhandled error; exactly the records the save check accepts stand
// on their cells, with their kind, level and amount, and nothing else does;
// nothing is sold into the trash; opening the board writes nothing into the
// file; and a file the board could not take whole is kept aside byte for byte.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <spdlog/sinks/sink.h>
#include <spdlog/spdlog.h>
#include <unistd.h>

#include "content/GameConfig.h"
#include "content/GameContent.h"
#include "content/scenes/BoardCells.h"
#include "content/templates/WarriorTemplates.h"
#include "engine/core/Debug.h"
#include "engine/core/Runtime.h"
#include "engine/core/SettingsStore.h"
#include "engine/serialization/NrbfException.h"
#include "game/board/Cell.h"
#include "game/board/CellsField.h"
#include "game/board/MergeObject.h"
#include "game/board/SavedBoardCheck.h"
#include "game/progress/CurrencyHandler.h"
#include "game/progress/CurrencyPrefs.h"
#include "game/progress/MergeUnitsListFormat.h"
#include "game/settings/Localizator.h"
#include "game/shell/SceneLoaders.h"
#include "game/shell/Singleton.h"
#include "game/tutorials/MergeTutorial.h"

namespace {

constexpr float FrameTime = 1.0f / 60.0f;
constexpr int Balance = 1000;
// Two bought cells, so that records past the new board's cells are taken too.
constexpr int CellsBought = 2;

[[noreturn]] void Fail(const std::string& what) {
  std::fprintf(stderr, "board loader: %s\n", what.c_str());
  std::abort();
}

std::vector<std::uint8_t> ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The records the board should take from a file, by cell; nothing at all for an unreadable file.
struct Expected {
  bool unreadable = false;
  bool refusedSome = false;
  std::vector<std::optional<MergeUnitData>> onCell;
};

Expected Expect(std::span<const std::uint8_t> file, int cells) {
  Expected expected;
  expected.onCell.resize(static_cast<size_t>(cells));
  MergeUnitsList board;
  try {
    board = MergeUnitsListFormat().Read(file);
  } catch (const Engine::Serialization::NrbfException&) {
    expected.unreadable = true;
    return expected;
  }
  if (board.MergeUnitsDataList() == nullptr) return expected;
  const std::vector<MergeUnitData>& records = *board.MergeUnitsDataList();
  const auto refusals = Vantor::Merge::SavedBoardCheck({cells, Content::Scenes::BoardCells::Trash,
                                                        &Content::Templates::WarriorLevels})
                            .Refusals(records);
  expected.refusedSome = !refusals.empty();
  auto refusal = refusals.begin();
  for (size_t i = 0; i < records.size(); ++i) {
    if (refusal != refusals.end() && refusal->record == i) {
      ++refusal;
      continue;
    }
    expected.onCell[static_cast<size_t>(records[i].CellID())] = records[i];
  }
  return expected;
}

class HeadlessBoard {
 public:
  HeadlessBoard() : _folder(std::filesystem::temp_directory_path() / fmt::format("mergesiege-fuzz-board-{}", ::getpid())) {
    std::filesystem::remove_all(_folder);
    std::filesystem::create_directories(_folder);
    // Errors only, and only into the capture: the refused records of every input would flood the console.
    Engine::Debug::SetLevel(Engine::LogLevel::Error);
    for (const auto& sink : Engine::Debug::Logger().sinks()) sink->set_level(spdlog::level::off);
    _log.emplace();
    Core::Singleton<>::ResetForNewRun();
    Localization::Localizator::ResetForNewRun();
    Engine::RuntimeConfig config;
    config.persistentDataPath = _folder.string();
    config.assetPath = MERGESIEGE_ASSET_DIR;
    config.language = Engine::SystemLanguage::English;
    _runtime = std::make_unique<Engine::Runtime>(config);
    // A player past the board tutorial, which would otherwise buy and save on its own.
    Engine::Settings::SetInt(Vantor::Merge::MergeTutorial::KEY_TUTORIAL, Vantor::Merge::MergeTutorial::COUNT_TUTORIALS);
    Engine::Settings::SetInt(Prefs::CurrencyPrefs::CellsBought, CellsBought);
    Content::GameConfig game;
    game.analyticIsActive = false;
    Content::Boot(*_runtime, game);
    for (int frame = 0; frame < 600 && _runtime->ActiveScene().Name() != MergeScene::Name; ++frame) _runtime->RunFrames(1, FrameTime);
    if (_runtime->ActiveScene().Name() != MergeScene::Name) Fail("the game never opened the board");
  }
  ~HeadlessBoard() {
    _runtime.reset();
    std::filesystem::remove_all(_folder);
  }

  void OpenAndCheck(std::span<const std::uint8_t> file) {
    const std::string path = SavePath();
    std::filesystem::remove(path + ".bad");
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(file.data()), static_cast<std::streamsize>(file.size()));
    Engine::Settings::SetInt(Prefs::CurrencyPrefs::CurrencyAmount, Balance);
    _log->Clear();
    MergeScene::Load(Engine::LoadSceneMode::Single);
    _runtime->RunFrames(3, FrameTime);
    Check(file);
  }

 private:
  std::string SavePath() const { return (_folder / "MergeData.dat").string(); }

  void Check(std::span<const std::uint8_t> file) const {
    if (_log->Count("Unhandled") != 0) Fail("an error escaped: " + _log->Lines().back());
    const auto& cells = _runtime->FindObjectOfType<Vantor::Merge::CellsField>()->Cells();
    const Expected expected = Expect(file, static_cast<int>(cells.size()));
    for (size_t c = 0; c < cells.size(); ++c) {
      const Vantor::Merge::MergeObject* stack = cells[c]->MergeObject();
      const std::optional<MergeUnitData>& record = expected.onCell[c];
      if (!record) {
        if (stack != nullptr) Fail(fmt::format("cell {} holds a stack no good record put there", c));
        continue;
      }
      if (stack == nullptr) Fail(fmt::format("cell {} is empty, but a good record stands on it", c));
      if (stack->WarriorType() != record->WarriorType() || stack->Level() != record->Level() ||
          stack->Amount() != record->Amount())
        Fail(fmt::format("the stack on cell {} is not the one its record saved", c));
    }
    if (CurrencyHandler::Instance()->CurrentMoneyAmount() != Balance) Fail("opening the board changed the balance");
    const std::vector<std::uint8_t> input(file.begin(), file.end());
    if (ReadFile(SavePath()) != input) Fail("opening the board rewrote its save file");
    const bool keptAside = std::filesystem::exists(SavePath() + ".bad");
    if (keptAside != (expected.unreadable || expected.refusedSome))
      Fail(keptAside ? "a file the board took whole was kept aside" : "a file the board refused was not kept aside");
    if (keptAside && ReadFile(SavePath() + ".bad") != input) Fail("the file kept aside is not the file loaded");
  }

  std::filesystem::path _folder;
  std::unique_ptr<Engine::Runtime> _runtime;
  std::optional<Engine::LogCapture> _log;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
  static HeadlessBoard board;
  board.OpenAndCheck(std::span<const std::uint8_t>(data, size));
  return 0;
}
