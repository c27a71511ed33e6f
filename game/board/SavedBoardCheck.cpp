/*
 * Runs over the records once, in file order, and keeps a map of the cells that accepted records
 * have taken. Each record is judged against the board's shape and that map; an empty reason means
 * it is accepted and claims its cell.
 */
#include "game/board/SavedBoardCheck.h"

#include <fmt/format.h>

#include <utility>

namespace Vantor::Merge {
namespace {

bool IsWarriorKind(WarriorType kind) { return kind >= WarriorType::Swordman && kind <= WarriorType::Elephant; }

}  // namespace

SavedBoardCheck::SavedBoardCheck(SavedBoardShape shape) : _shape(std::move(shape)) {}

std::vector<RecordRefusal> SavedBoardCheck::Refusals(const std::vector<MergeUnitData>& records) const {
  std::vector<RecordRefusal> refusals;
  std::map<int, size_t> holders;
  for (size_t i = 0; i < records.size(); ++i) {
    std::string reason = Refusal(records[i], holders);
    // Refused records claim no cell: if record 0 is refused and record 1 names the same cell,
    // record 1 can still be accepted. Of two good records for cell 4, the earlier keeps it.
    if (reason.empty())
      holders.emplace(records[i].CellID(), i);
    else
      refusals.push_back({i, std::move(reason)});
  }
  return refusals;
}

std::string SavedBoardCheck::Refusal(const MergeUnitData& record, const std::map<int, size_t>& holders) const {
  const WarriorType kind = record.WarriorType();
  // The kind is checked first, so highestLevel is asked only about kinds inside the enum's range.
  if (!IsWarriorKind(kind)) return fmt::format("kind {0} is no warrior kind", kind);
  const int highest = _shape.highestLevel(kind);
  if (record.Level() < 1 || record.Level() > highest)
    return fmt::format("there is no {0} of level {1} (levels 1 to {2})", kind, record.Level(), highest);
  if (record.Amount() < 1) return fmt::format("amount {0} is below 1", record.Amount());
  const int cell = record.CellID();
  if (cell < 0) return fmt::format("cell {0} is below 0", cell);
  if (cell >= _shape.cells) return fmt::format("cell {0} is past the board's last cell, {1}", cell, _shape.cells - 1);
  if (cell == _shape.trashCell) return fmt::format("cell {0} is the trash cell", cell);
  if (const auto first = holders.find(cell); first != holders.end())
    return fmt::format("cell {0} already holds record {1}", cell, first->second);
  return {};
}

}  // namespace Vantor::Merge
