/*
 * Reads one board save file and either prints it as JSON or tells whether its records would fit
 * the board. RunSaveTool checks the words, loads the bytes, decodes them to a document and then to
 * a board, and stops with a message at the first step that fails. Only then do dump and check part
 * ways. Results go to `out` and problems to `err`, and the return value serves as the exit code,
 * so it can be called from inside the program as well.
 */
#include "app/SaveTool.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "content/scenes/BoardCells.h"
#include "content/templates/WarriorTemplates.h"
#include "engine/serialization/NrbfException.h"
#include "engine/serialization/NrbfReader.h"
#include "game/board/SavedBoardCheck.h"
#include "game/progress/MergeUnitsListFormat.h"

namespace {

namespace BoardCells = Content::Scenes::BoardCells;

constexpr int Valid = 0;
// Also the answer for a file that cannot be read or decoded; Usage is kept for wrong words.
constexpr int Invalid = 1;
constexpr int Usage = 2;

nlohmann::ordered_json BoardJson(const MergeUnitsList& board) {
  const auto* records = board.MergeUnitsDataList();
  // A save without a list and one with an empty list are different: the first gives null, the
  // second [].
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

std::string Describe(const MergeUnitData& data) {
  return fmt::format("cell {0}, {1} level {2}, amount {3}", data.CellID(), data.WarriorType(), data.Level(), data.Amount());
}

// A lone file does not say how many cells its player has bought, so the records are
// checked against the board with every cell bought; those that need bought cells are named.
int Check(const std::string& path, const std::vector<MergeUnitData>& records, std::ostream& out, std::ostream& err) {
  const Vantor::Merge::SavedBoardCheck check(
      {BoardCells::OfAFullBoard, BoardCells::Trash, &Content::Templates::WarriorLevels});
  const auto refusals = check.Refusals(records);
  for (const auto& refusal : refusals) {
    // refusal.record is an index into `records`, which is how the message can describe the record
    // it means.
    err << path << ": record " << refusal.record << " (" << Describe(records[refusal.record])
        << ") would be left off the board: " << refusal.reason << '\n';
  }
  // One refused record is enough to make the save invalid, and the notes on bought cells are then
  // left out.
  if (!refusals.empty()) {
    err << path << ": " << refusals.size() << " of " << records.size() << " records would be left off the board\n";
    return Invalid;
  }
  out << path << ": a valid board save with " << records.size() << " records\n";
  for (size_t i = 0; i < records.size(); ++i) {
    // How many cells must have been bought for this cell to exist. Were OfANewBoard 10, cells 0 to
    // 9 would come with the board, cell 9 giving 0, cell 10 giving 1 and cell 12 giving 3. Such
    // records are only pointed out; the save stays valid.
    const int bought = records[i].CellID() - BoardCells::OfANewBoard + 1;
    if (bought > 0)
      out << path << ": record " << i << " stands on cell " << records[i].CellID() << ", which the board has once "
          << (bought == 1 ? "a cell is" : std::to_string(bought) + " cells are") << " bought\n";
  }
  return Valid;
}

}  // namespace

int RunSaveTool(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err) {
  // The leading `save` is optional: the command line passes it and AutoplaySession does not. The
  // sizes below count from `first`, so both {save, check, F} and {check, F} are accepted.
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
  // A missing path is not a regular file either, so the stream stays closed and both cases end in
  // the same message.
  if (std::filesystem::is_regular_file(path, ignored)) in.open(path, std::ios::binary);
  if (!in.is_open()) {
    err << path << ": cannot be read\n";
    return Invalid;
  }
  // These iterators copy every byte as it stands; formatted reading with >> would skip bytes that
  // look like white space.
  const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  MergeUnitsList board;
  std::string library;
  // Decoding the bytes and building the board share one handler, so either step can refuse the
  // file with an NrbfException.
  try {
    const Engine::Serialization::Document document = Engine::Serialization::NrbfReader().Read(bytes);
    library = MergeUnitsListFormat::LibraryOf(document);
    board = MergeUnitsListFormat().FromDocument(document);
  } catch (const Engine::Serialization::NrbfException& error) {
    err << path << ": not a valid board save: " << error.what() << '\n';
    return Invalid;
  }
  // Dump does not look at the records' fit, so a save that check would refuse can still be
  // printed, with exit code 0.
  if (dump) {
    out << nlohmann::ordered_json{{"library", library}, {"_mergeUnitsData", BoardJson(board)}}.dump(2) << '\n';
    return Valid;
  }
  // Has to come before the call below, which dereferences the list.
  if (board.MergeUnitsDataList() == nullptr) {
    out << path << ": a valid board save with no list\n";
    return Valid;
  }
  return Check(path, *board.MergeUnitsDataList(), out, err);
}
