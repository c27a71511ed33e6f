#pragma once
// Which records of a board save the board would leave off, and why, told from the
// records alone: for the save tool, which sees a lone file, and for checking the
// loader, which finds the same records by trying to place them (MergeSceneLoad).
// The reasons are checked in the loader's order, so each record gets the reason
// the loader would give first.
#include <cstddef>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "game/progress/MergeUnitData.h"

namespace Vantor::Merge {

// The board a save is loaded into, as far as its records are concerned.
struct SavedBoardShape {
  int cells = 0;      // cells on the board, the trash among them
  int trashCell = 0;  // index of the trash cell
  // The highest level with a template of a kind; levels run from 1.
  std::function<int(WarriorType)> highestLevel;
};

struct RecordRefusal {
  size_t record;       // the record's position in the file
  std::string reason;  // as a person looking after the file reads it
};

class SavedBoardCheck {
 public:
  explicit SavedBoardCheck(SavedBoardShape shape);

  // In record order; empty when the board takes every record.
  std::vector<RecordRefusal> Refusals(const std::vector<MergeUnitData>& records) const;

 private:
  // Empty when the board takes the record; `holders` maps each taken cell to the record standing on it.
  std::string Refusal(const MergeUnitData& record, const std::map<int, size_t>& holders) const;

  SavedBoardShape _shape;
};

}  // namespace Vantor::Merge
