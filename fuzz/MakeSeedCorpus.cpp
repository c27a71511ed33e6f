// Writes board save files into a folder, as the fuzzers' seeds: boards of a few
// sizes as the game saves them, and boards with one record of each kind the board
// leaves off (no such kind or level, no units, past the board, on the trash cell,
// on a cell an earlier record holds) among good ones.
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "game/progress/MergeUnitsListFormat.h"

namespace {

void Write(const std::string& path, const MergeUnitsList& board) {
  const auto bytes = MergeUnitsListFormat().Write(board);
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_seed_corpus FOLDER\n");
    return 2;
  }
  const std::string folder = argv[1];
  for (const int count : {0, 1, 2, 5, 16}) {
    MergeUnitsList board;
    for (int i = 0; i < count; ++i) board.AddUnitData(MergeUnitData(i, i % 5 + 1, 3 * i + 1, static_cast<WarriorType>(i % 4)));
    Write(folder + "/board-" + std::to_string(count) + ".dat", board);
  }
  const std::vector<std::pair<const char*, MergeUnitData>> bad{
      {"kind", MergeUnitData(1, 1, 1, static_cast<WarriorType>(7))}, {"level", MergeUnitData(1, 9, 1, WarriorType::Giant)},
      {"amount", MergeUnitData(1, 1, 0, WarriorType::Archer)},        {"cell", MergeUnitData(40, 1, 1, WarriorType::Archer)},
      {"trash", MergeUnitData(12, 1, 1, WarriorType::Swordman)},      {"twice", MergeUnitData(0, 1, 2, WarriorType::Swordman)}};
  for (const auto& [name, record] : bad) {
    MergeUnitsList board;
    board.AddUnitData(MergeUnitData(0, 1, 1, WarriorType::Swordman));
    board.AddUnitData(record);
    board.AddUnitData(MergeUnitData(14, 2, 3, WarriorType::Archer));
    Write(folder + "/refused-" + name + ".dat", board);
  }
  return 0;
}
