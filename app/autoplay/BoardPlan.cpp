#include "app/autoplay/BoardPlan.h"

#include <fmt/format.h>

#include <algorithm>

namespace Autoplay {
namespace {

std::string Click(std::string_view button) { return fmt::format("click {}\n", button); }

// The purchase side of the board sells these two kinds.
constexpr const char* SwordmanButton = "SwordmanButton";
constexpr const char* ArcherButton = "ArcherButton";

}  // namespace

int UnitWorth(const std::string& kind, int level) {
  constexpr int FootLevels = 4;
  const int rank = kind == "Giant" || kind == "Elephant" ? FootLevels + level : level;
  return 1 << std::clamp(rank - 1, 0, 20);
}

BoardPlan::BoardPlan(const DumpView& view, const TopLevels& topLevels) : _view(view), _topLevels(topLevels) {
  for (const auto& cell : view.Section("board").value("cells", nlohmann::ordered_json::array())) {
    if (cell.value("trash", false)) continue;
    const auto stack = cell.value("stack", nlohmann::ordered_json());
    if (!stack.is_object()) {
      ++_freeCells;
      continue;
    }
    BoardStack found{cell.value("index", 0), stack.value("kind", std::string()), stack.value("level", 1),
                     stack.value("amount", 1), stack.value("maxAmount", 1)};
    _canGrowAStack = _canGrowAStack || found.amount < found.maxAmount;
    _stacks.push_back(std::move(found));
  }
}

int BoardPlan::Strength() const {
  int strength = 0;
  for (const BoardStack& stack : _stacks) strength += stack.amount * UnitWorth(stack.kind, stack.level);
  return strength;
}

// The lowest pair first: small merges feed the bigger ones. A merge grows a
// new stack of one unit, worth two of the level below: a stack grown past one
// unit would lose units by it, so it stays as it is.
std::optional<std::pair<int, int>> BoardPlan::MergePair() const {
  std::optional<std::pair<int, int>> best;
  int bestLevel = 0;
  for (size_t i = 0; i < _stacks.size(); ++i) {
    const BoardStack& target = _stacks[i];
    if (_topLevels.contains({target.kind, target.level}) || target.amount > 1) continue;
    for (size_t j = i + 1; j < _stacks.size(); ++j) {
      const BoardStack& dragged = _stacks[j];
      if (dragged.kind != target.kind || dragged.level != target.level || dragged.amount > 1) continue;
      if (!best || target.level < bestLevel) {
        best = std::make_pair(dragged.cell, target.cell);
        bestLevel = target.level;
      }
    }
  }
  return best;
}

std::string BoardPlan::NextMove() const {
  if (std::string tutorial = TutorialMove(); !tutorial.empty()) return tutorial;
  if (_view.Shows("StartBattleHint")) return {};
  if (const auto pair = MergePair()) return fmt::format("drag-cell {} {}\nwait 0.5\n", pair->first, pair->second);
  return PurchaseMove();
}

// The tutorial locks everything but its own step, and shows a hint for it.
std::string BoardPlan::TutorialMove() const {
  if (_view.Shows("GetGoldHint") && _view.CanClick("CurrencyButton"))
    return Click("CurrencyButton") + "wait 0.5\n" + Click("GetButton") + "wait 0.5\n";
  if (_view.Shows("BuyWarriorHint") && _view.CanClick(SwordmanButton)) return Click(SwordmanButton);
  if (_view.Shows("BuyArcherHint") && _view.CanClick(ArcherButton)) return Click(ArcherButton);
  if (_view.Shows("BuyCellHint") && _view.CanClick("BuyCellButton")) return Click("BuyCellButton");
  return {};
}

bool BoardPlan::Affords(const char* price) const {
  const auto& economy = _view.Section("economy");
  return economy.is_object() && economy.value("balance", 0) >= economy.value(price, 0);
}

std::string BoardPlan::PurchaseMove() const {
  if (_freeCells > 0)
    if (const auto button = WarriorToBuy()) return Click(*button);
  const auto& economy = _view.Section("economy");
  const bool growStack = _canGrowAStack && _view.CanClick("UnitAmountButton") && Affords("archerCost");
  const bool buyCell = _view.CanClick("BuyCellButton") && Affords("cellCost");
  if (growStack && buyCell)
    return Click(economy.value("archerCost", 0) <= economy.value("cellCost", 0) ? "UnitAmountButton" : "BuyCellButton");
  if (growStack) return Click("UnitAmountButton");
  if (buyCell) return Click("BuyCellButton");
  return {};
}

// A warrior that pairs a lone level-1 stack first; otherwise the kind the
// army has less of, swordsmen on a tie.
std::optional<std::string> BoardPlan::WarriorToBuy() const {
  const bool swordman = _view.CanClick(SwordmanButton) && Affords("warriorCost");
  const bool archer = _view.CanClick(ArcherButton) && Affords("archerCost");
  if (!swordman && !archer) return std::nullopt;
  if (swordman != archer) return std::string(swordman ? SwordmanButton : ArcherButton);
  int swordmen = 0;
  int archers = 0;
  for (const BoardStack& stack : _stacks) {
    if (stack.level == 1) return std::string(stack.kind == "Archer" ? ArcherButton : SwordmanButton);
    (stack.kind == "Archer" ? archers : swordmen) += stack.amount * UnitWorth(stack.kind, stack.level);
  }
  return std::string(archers < swordmen ? ArcherButton : SwordmanButton);
}

}  // namespace Autoplay
