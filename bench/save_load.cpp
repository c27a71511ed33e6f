// Saving and loading a full board (16 stacks): the codec alone, and the whole
// file round through SaveLoadSystem (atomic write with fsync, then read back),
// and the save of a purchase, which takes the changed balance with it.
#include <benchmark/benchmark.h>

#include <filesystem>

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

}  // namespace
