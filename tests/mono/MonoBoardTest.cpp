// The board save file against .NET's BinaryFormatter (Mono's): what we write it
// reads as the same board, what it writes we read as the same board, and for the
// same board both files are equal byte for byte. What it wrote under the library
// name of earlier builds the game reads as the same board too.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <limits>
#include <string>
#include <vector>

#include "game/progress/MergeUnitsListFormat.h"
#include "tests/support/EngineFixture.h"

namespace {

struct BoardCase {
  const char* name;
  MergeUnitsList board;
};

MergeUnitsList Board(size_t count) {
  MergeUnitsList board;
  for (size_t i = 0; i < count; ++i) {
    const auto n = static_cast<std::int32_t>(i);
    board.AddUnitData(MergeUnitData(n, n % 5 + 1, n * 3 + 1, static_cast<WarriorType>(n % 4)));
  }
  return board;
}

MergeUnitsList ExtremeBoard() {
  constexpr std::int32_t Max = std::numeric_limits<std::int32_t>::max();
  MergeUnitsList board;
  board.AddUnitData(MergeUnitData(Max, Max, Max, WarriorType::Elephant));
  board.AddUnitData(MergeUnitData(0, 0, 0, WarriorType::Swordman));
  board.AddUnitData(MergeUnitData(Max, 0, Max, WarriorType::Giant));
  return board;
}

// The driver's text form: "none", or "cell,level,amount,kind" records joined by ';'.
std::string BoardText(const MergeUnitsList& board) {
  const auto* records = board.MergeUnitsDataList();
  if (records == nullptr) return "none";
  std::string text;
  for (const MergeUnitData& data : *records) {
    if (!text.empty()) text += ';';
    text += std::to_string(data.CellID()) + ',' + std::to_string(data.Level()) + ',' + std::to_string(data.Amount()) +
            ',' + std::to_string(static_cast<std::int32_t>(data.WarriorType()));
  }
  return text;
}

std::string RunDriver(const std::string& arguments, const std::string& driver = BOARD_DRIVER) {
  const std::string command = std::string(MONO_EXECUTABLE) + " '" + driver + "' " + arguments;
  FILE* pipe = ::popen(command.c_str(), "r");
  if (pipe == nullptr) throw std::runtime_error("cannot start " + command);
  std::string output;
  char buffer[4096];
  for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) output.append(buffer, n);
  const int status = ::pclose(pipe);
  if (status != 0) throw std::runtime_error(command + " failed with status " + std::to_string(status) + ": " + output);
  while (!output.empty() && (output.back() == '\n' || output.back() == '\r')) output.pop_back();
  return output;
}

std::vector<std::uint8_t> ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class MonoBoard : public ::testing::TestWithParam<BoardCase> {
 protected:
  Testing::TempFolder folder;
  MergeUnitsListFormat format;
};

TEST_P(MonoBoard, TheStandardReaderReadsOurFile) {
  const std::string path = folder.File("ours.dat");
  const auto bytes = format.Write(GetParam().board);
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  EXPECT_EQ(RunDriver("read '" + path + "'"), BoardText(GetParam().board));
}

TEST_P(MonoBoard, WeReadTheStandardWritersFileAndWriteTheSameBytes) {
  const std::string path = folder.File("mono.dat");
  RunDriver("write '" + path + "' '" + BoardText(GetParam().board) + "'");
  const auto bytes = ReadFile(path);
  EXPECT_EQ(format.Read(bytes), GetParam().board);
  EXPECT_EQ(bytes, format.Write(GetParam().board));
}

TEST_P(MonoBoard, TheGameReadsTheStandardWritersFileOfAnEarlierLibraryName) {
  const std::string path = folder.File("earlier.dat");
  RunDriver("write '" + path + "' '" + BoardText(GetParam().board) + "'", EARLIER_BOARD_DRIVER);
  EXPECT_EQ(format.Read(ReadFile(path)), GetParam().board);
}

INSTANTIATE_TEST_SUITE_P(Boards, MonoBoard,
                         ::testing::Values(BoardCase{"none", MergeUnitsList()}, BoardCase{"one", Board(1)},
                                           BoardCase{"two", Board(2)}, BoardCase{"four", Board(4)},
                                           BoardCase{"five", Board(5)}, BoardCase{"sixteen", Board(16)},
                                           BoardCase{"seventeen", Board(17)}, BoardCase{"extreme", ExtremeBoard()}),
                         [](const ::testing::TestParamInfo<BoardCase>& parameter) { return parameter.param.name; });

}  // namespace
