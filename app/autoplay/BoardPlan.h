#pragma once
// The bot's choices on the board, from one state dump: follow the tutorial's
// hint while one is shown, merge equal single-unit stacks, fill free cells with warriors
// while they are affordable, then spend on whichever of a unit-amount upgrade
// and a new cell is cheaper. It never throws a stack away. Each choice is the
// script lines that carry it out, as a player's taps and drags.
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "app/autoplay/DumpView.h"

namespace Autoplay {

struct BoardStack {
  int cell = 0;
  std::string kind;
  int level = 1;
  int amount = 1;
  int maxAmount = 1;
};

// Kinds and levels found to merge no further: a drag between two of them
// left the board as it was.
using TopLevels = std::set<std::pair<std::string, int>>;

class BoardPlan {
 public:
  BoardPlan(const DumpView& view, const TopLevels& topLevels);

  // The next move as script lines; empty once nothing more would strengthen
  // the board (the battle is next).
  std::string NextMove() const;
  // The cells of a pair of equal stacks that can merge, the one dragged first.
  std::optional<std::pair<int, int>> MergePair() const;
  // The army in level-1 warriors: a stack is worth its units.
  int Strength() const;
  const std::vector<BoardStack>& Stacks() const { return _stacks; }

 private:
  std::string TutorialMove() const;
  std::string PurchaseMove() const;
  std::optional<std::string> WarriorToBuy() const;
  bool Affords(const char* price) const;

  const DumpView& _view;
  const TopLevels& _topLevels;
  std::vector<BoardStack> _stacks;
  int _freeCells = 0;
  bool _canGrowAStack = false;
};

// A unit's worth in level-1 units: each merge doubles it, along the chain a
// player sees: four levels of swordsman (archer) and then the giant's
// (elephant's) levels, a giant of level 1 coming from two level-4 swordsmen.
int UnitWorth(const std::string& kind, int level);

}  // namespace Autoplay
