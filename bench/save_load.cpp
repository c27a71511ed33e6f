// Saving and loading a full board (16 stacks): the codec alone, and the whole
// file round through SaveLoadSystem (atomic write with fsync, then read back),
// and the save of a purchase, which takes the changed balance with it. Then
// what a frame pays, on the main thread, for a purchase and for a balance that
// counts up, with the store writing at once (tests, tools) or in the
// background (the game).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/Runtime.h"
#include "engine/core/SettingsStore.h"
#include "game/progress/MergeUnitsListFormat.h"
#include "game/progress/SaveLoadSystem.h"

namespace {

MergeUnitsList FullBoard() {
  MergeUnitsList board;
  for (int cell = 0; cell < 16; ++cell) {
    board.AddUnitData(MergeUnitData(cell, cell % 6 + 1, 10 * cell + 1, static_cast<WarriorType>(cell % 4)));
  }
  return board;
}

void EncodeFullBoard(benchmark::State& state) {
  const MergeUnitsListFormat format;
  const MergeUnitsList board = FullBoard();
  for (auto _ : state) benchmark::DoNotOptimize(format.Write(board));
}
BENCHMARK(EncodeFullBoard);

void DecodeFullBoard(benchmark::State& state) {
  const MergeUnitsListFormat format;
  const auto bytes = format.Write(FullBoard());
  for (auto _ : state) benchmark::DoNotOptimize(format.Read(bytes));
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(DecodeFullBoard);

void SaveAndLoadFullBoardFile(benchmark::State& state) {
  const auto folder = std::filesystem::temp_directory_path() / "mergesiege-bench-save-load";
  std::filesystem::create_directories(folder);
  Engine::Runtime runtime(Engine::RuntimeConfig{folder.string(), {}, {}, 0, {}});
  Engine::Debug::SetLevel(Engine::LogLevel::Warning);
  const SaveLoadSystem::SaveLoadSystem<MergeUnitsList> saver("MergeData");
  const MergeUnitsList board = FullBoard();
  for (auto _ : state) {
    saver.SaveData(board);
    benchmark::DoNotOptimize(saver.GetLoadedData());
  }
  std::filesystem::remove_all(folder);
}
BENCHMARK(SaveAndLoadFullBoardFile);

// A purchase or a sale: the board saved together with a changed balance, through the journal.
void SaveFullBoardWithTheBalance(benchmark::State& state) {
  const auto folder = std::filesystem::temp_directory_path() / "mergesiege-bench-save-balance";
  std::filesystem::create_directories(folder);
  Engine::Runtime runtime(Engine::RuntimeConfig{folder.string(), {}, {}, 0, {}});
  Engine::Debug::SetLevel(Engine::LogLevel::Warning);
  const SaveLoadSystem::SaveLoadSystem<MergeUnitsList> saver("MergeData");
  const MergeUnitsList board = FullBoard();
  int balance = 0;
  for (auto _ : state) {
    runtime.Settings().SetInt("CurrencyAmount", ++balance);
    saver.SaveData(board);
  }
  std::filesystem::remove_all(folder);
}
BENCHMARK(SaveFullBoardWithTheBalance);

// A data folder and a runtime whose store writes at once (argument 0) or in the background (1).
class SavingGame {
 public:
  explicit SavingGame(const benchmark::State& state)
      : _folder(std::filesystem::temp_directory_path() / "mergesiege-bench-frame"),
        _runtime((std::filesystem::create_directories(_folder), Config(_folder.string(), state.range(0) != 0))) {
    Engine::Debug::SetLevel(Engine::LogLevel::Warning);
  }
  ~SavingGame() {
    _runtime.Settings().WaitUntilWritten();
    std::filesystem::remove_all(_folder);
  }
  SavingGame(const SavingGame&) = delete;
  SavingGame& operator=(const SavingGame&) = delete;

  // What a purchase does in its frame: the price and the board, then the frame's end.
  void Purchase() {
    ++_bought;
    _runtime.Settings().SetInt("CurrencyAmount", 1'000'000 - _bought);
    _runtime.Settings().SetInt("AddUnitLevel", _bought);
    _saver.SaveData(_board);
    _runtime.Settings().FlushIfChanged();
  }
  // A frame of a balance counting up, as a reward is paid out.
  void CountUp() {
    _runtime.Settings().SetInt("CurrencyAmount", ++_bought);
    _runtime.Settings().FlushIfChanged();
  }
  void WaitUntilWritten() { _runtime.Settings().WaitUntilWritten(); }

 private:
  static Engine::RuntimeConfig Config(const std::string& folder, bool inBackground) {
    Engine::RuntimeConfig config;
    config.persistentDataPath = folder;
    config.writeSavesInBackground = inBackground;
    return config;
  }

  std::filesystem::path _folder;
  Engine::Runtime _runtime;
  const SaveLoadSystem::SaveLoadSystem<MergeUnitsList> _saver{"MergeData"};
  const MergeUnitsList _board = FullBoard();
  int _bought = 0;
};

// A player's pace: the disk has written the last purchase before the next one.
void PurchaseFrame(benchmark::State& state) {
  SavingGame game(state);
  for (auto _ : state) {
    game.Purchase();
    state.PauseTiming();
    game.WaitUntilWritten();
    state.ResumeTiming();
  }
}
BENCHMARK(PurchaseFrame)->ArgName("background")->Arg(0)->Arg(1)->UseRealTime()->Unit(benchmark::kMicrosecond);

// Purchases frame after frame, faster than the disk: the background writer keeps them within one change of it.
void PurchasesBackToBack(benchmark::State& state) {
  SavingGame game(state);
  for (auto _ : state) game.Purchase();
}
BENCHMARK(PurchasesBackToBack)->ArgName("background")->Arg(0)->Arg(1)->UseRealTime()->Unit(benchmark::kMicrosecond);

void BalanceCountingUpFrame(benchmark::State& state) {
  SavingGame game(state);
  for (auto _ : state) game.CountUp();
}
BENCHMARK(BalanceCountingUpFrame)->ArgName("background")->Arg(0)->Arg(1)->UseRealTime()->Unit(benchmark::kMicrosecond);

}  // namespace
