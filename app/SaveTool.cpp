#include "app/SaveTool.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/serialization/NrbfException.h"
#include "game/progress/MergeUnitsListFormat.h"

namespace {

constexpr int Valid = 0;
constexpr int Invalid = 1;
constexpr int Usage = 2;

nlohmann::ordered_json BoardJson(const MergeUnitsList& board) {
  const auto* records = board.MergeUnitsDataList();
  if (records == nullptr) return nullptr;
  nlohmann::ordered_json list = nlohmann::ordered_json::array();
  for (const MergeUnitData& data : *records) {
    list.push_back({{"CellID", data.CellID()},
                    {"Level", data.Level()},
                    {"Amount", data.Amount()},
                    {"WarriorType", ToString(data.WarriorType())}});
  }
  return list;
}

}  // namespace

int RunSaveTool(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err) {
  const size_t first = !arguments.empty() && arguments[0] == "save" ? 1 : 0;
  const bool dump = arguments.size() == first + 2 && arguments[first] == "dump";
  const bool check = arguments.size() == first + 2 && arguments[first] == "check";
  if (!dump && !check) {
    err << "usage: mergesiege save dump FILE | mergesiege save check FILE\n";
    return Usage;
  }
  const std::string& path = arguments[first + 1];
  // A folder opens as a stream but aborts the first read, so only regular files are opened.
  std::error_code ignored;
  std::ifstream in;
  if (std::filesystem::is_regular_file(path, ignored)) in.open(path, std::ios::binary);
  if (!in.is_open()) {
    err << path << ": cannot be read\n";
    return Invalid;
  }
  const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  const MergeUnitsListFormat format;
  MergeUnitsList board;
  try {
    board = format.Read(bytes);
  } catch (const Engine::Serialization::NrbfException& error) {
    err << path << ": not a valid board save: " << error.what() << '\n';
    return Invalid;
  }
  if (dump) {
    out << nlohmann::ordered_json{{"library", format.Library()}, {"_mergeUnitsData", BoardJson(board)}}.dump(2) << '\n';
  } else {
    const auto* records = board.MergeUnitsDataList();
    out << path << ": a valid board save with "
        << (records == nullptr ? std::string("no list") : std::to_string(records->size()) + " records") << '\n';
  }
  return Valid;
}
