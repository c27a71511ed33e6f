// Writes board save files of a few sizes into a folder, as the fuzzer's seeds.
#include <cstdio>
#include <fstream>
#include <string>

#include "game/progress/MergeUnitsListFormat.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_seed_corpus FOLDER\n");
    return 2;
  }
  for (const int count : {0, 1, 2, 5, 16}) {
    MergeUnitsList board;
    for (int i = 0; i < count; ++i) board.AddUnitData(MergeUnitData(i, i % 5 + 1, 3 * i + 1, static_cast<WarriorType>(i % 4)));
    const auto bytes = MergeUnitsListFormat().Write(board);
    std::ofstream(std::string(argv[1]) + "/board-" + std::to_string(count) + ".dat", std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }
  return 0;
}
