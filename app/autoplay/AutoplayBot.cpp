/*
 * Turns each state dump into the next piece of script, remembering between calls only what a dump
 * cannot tell: the levels recorded, the battle under way, the last drag and the ads seen. Decide
 * deals with an ad first and then goes by the scene, to OnBoard or InBattle. A battle runs from
 * StartBattle through deployments and the wait to Finish, which records it once. When nothing can
 * be done, Idle answers with short waits and in the end with an empty script, which stops the run.
 */
#include "app/autoplay/AutoplayBot.h"

#include <fmt/format.h>

#include <algorithm>

#include "app/automation/ScriptParser.h"
#include "app/autoplay/BattlePlan.h"

namespace Autoplay {
namespace {

using json = nlohmann::ordered_json;

// Half a second a look, for a minute: longer than any closing ad or scene load.
constexpr const char* Look = "wait 0.5\n";
constexpr int MostIdleTurns = 120;
// Longer than any battle can last: one that goes on past this is a fault.
constexpr const char* AwaitOutcome = "wait-outcome 600\n";

// Null when the plan has no stack on that cell.
const BoardStack* StackOn(const BoardPlan& plan, int cell) {
  for (const BoardStack& stack : plan.Stacks())
    if (stack.cell == cell) return &stack;
  return nullptr;
}

}  // namespace

AutoplayBot::AutoplayBot(int levels, LevelListener onLevel) : _levelsWanted(levels), _onLevel(std::move(onLevel)) {}

std::vector<Automation::ScriptCommand> AutoplayBot::Next(const json& dump) {
  return Automation::ScriptParser::Parse(Decide(dump));
}

std::string AutoplayBot::Decide(const json& dump) {
  const DumpView view(dump);
  // An ad covers the game until it is closed; interstitials close themselves.
  if (view.Sees("AdPanel")) {
    // Counted only on the first dump that shows the ad: one that stays up for three dumps adds 1.
    // A video the bot asked for is not counted.
    if (!_adShowing && !_giftVideoDue) ++_interstitials;
    _adShowing = true;
    // What the ad covered (the reward window) takes a moment to slide away.
    return view.CanClick("AdClose") ? "click AdClose\nwait 1\n" : Look;
  }
  // Cleared only once an ad has been seen and is gone, so the flag survives the dumps between the
  // click and the video's appearance.
  if (_adShowing) _giftVideoDue = false;
  _adShowing = false;
  const std::string scene = view.Scene();
  // A battle is let go only when it is recorded and its scene has been left. Until then a dump
  // still showing the board after the battle click falls through to Idle, and no second battle is
  // started.
  if (_battle && _battle->recorded && scene != "FightScene") _battle.reset();
  if (scene == "MergeScene" && !_battle) return OnBoard(view);
  if (scene == "FightScene") return InBattle(view, dump.value("time", 0.0));
  return Idle(fmt::format("the scene '{}' offers nothing to do", scene));
}

std::string AutoplayBot::Idle(const std::string& why) {
  // Turns 1 to 120 answer with a wait; the 121st in a row sets the reason and gives up.
  if (++_idleTurns <= MostIdleTurns) return Look;
  _stuck = why;
  return {};
}

std::string AutoplayBot::OnBoard(const DumpView& view) {
  if (static_cast<int>(_levels.size()) >= _levelsWanted) return {};
  const BoardPlan plan(view, _topLevels);
  LearnFromDrag(plan);
  if (_giftWanted && view.CanClick("CurrencyButton")) {
    _giftWanted = false;
    _giftVideoDue = true;
    _idleTurns = 0;
    return "click CurrencyButton\nwait 0.5\nclick GetButton\nwait 1\n";
  }
  std::string move = plan.NextMove();
  if (!move.empty()) {
    _idleTurns = 0;
    if (const auto pair = plan.MergePair(); pair && move.starts_with("drag-cell")) {
      const BoardStack* dragged = StackOn(plan, pair->first);
      // Remembered so that LearnFromDrag can compare both cells with the next board it sees.
      _dragged = DraggedPair{pair->first, pair->second, dragged->kind, dragged->level};
    }
    return move;
  }
  if (!view.CanClick("BattleButton")) return Idle("the board has nothing to buy and no battle to start");
  StartBattle(view, plan);
  return "click BattleButton\nwait 1\n";
}

// A drag between equal stacks that left both where they were shows that
// their level is the kind's last.
void AutoplayBot::LearnFromDrag(const BoardPlan& plan) {
  if (!_dragged) return;
  const BoardStack* from = StackOn(plan, _dragged->from);
  const BoardStack* to = StackOn(plan, _dragged->to);
  const auto same = [&](const BoardStack* stack) {
    return stack != nullptr && stack->kind == _dragged->kind && stack->level == _dragged->level;
  };
  // If cells 3 and 5 both held level 4 of a kind and still do after the drag, level 4 is noted as
  // that kind's top. The drag is then forgotten either way, so it is judged once.
  if (same(from) && same(to)) _topLevels.insert({_dragged->kind, _dragged->level});
  _dragged.reset();
}

void AutoplayBot::StartBattle(const DumpView& view, const BoardPlan& plan) {
  _battle = Battle{};
  // If the video never came, the next ad must count as an interstitial again.
  _giftVideoDue = false;
  LevelRecord& record = _battle->record;
  record.played = static_cast<int>(_levels.size()) + 1;
  record.strength = plan.Strength();
  record.balanceBefore = view.Section("economy").value("balance", 0);
}

std::string AutoplayBot::InBattle(const DumpView& view, double time) {
  const json& battle = view.Section("battle");
  if (!_battle) {
    // A run that begins in a battle (a data folder left mid-battle) plays it as it finds it.
    _battle = Battle{};
    _battle->record.played = static_cast<int>(_levels.size()) + 1;
  }
  if (!battle.is_object() || !battle.value("castle", json()).is_object()) return Idle("the battle never began");
  _idleTurns = 0;
  // Zero means not started. The clock begins at the first dump with a castle, which leaves loading
  // out of battleSeconds.
  if (_battle->startTime == 0) _battle->startTime = time;
  if (battle.value("result", json()).is_null()) {
    const std::string deployment = BattlePlan(battle, _battle->sweeps).NextDeployment();
    if (deployment.empty()) return AwaitOutcome;
    ++_battle->sweeps;
    return deployment;
  }
  // The end screen may be seen for several turns before its button can be clicked, so the flag
  // keeps the level from being recorded twice.
  if (!_battle->recorded) Finish(*_battle, view, time);
  if (view.CanClick("NextButton")) return "click NextButton\nwait 1\n";
  return Idle("the battle's end screen offers no way on");
}

void AutoplayBot::Finish(Battle& battle, const DumpView& view, double time) {
  const json& state = view.Section("battle");
  const json castle = state.value("castle", json::object());
  LevelRecord& record = battle.record;
  record.level = state.value("level", 0);
  record.castle = castle.value("name", std::string());
  record.won = state.value("result", json()) == "win";
  record.granted = state.value("granted", 0);
  record.balance = view.Setting("CurrencyAmount", 0);
  record.battleSeconds = time - battle.startTime;
  // At least 1, so the division below has no zero divisor, and a double, so it keeps its fraction:
  // 150 of 600 gives 0.25.
  const double maxHealth = std::max(1, castle.value("maxHealth", 1));
  record.castleHealth = std::clamp(castle.value("health", 0) / maxHealth, 0.0, 1.0);
  record.interstitials = _interstitials;
  // Starts the count afresh, so each ad belongs to one level's record.
  _interstitials = 0;
  battle.recorded = true;
  // After a loss, OnBoard takes the offered currency once, as soon as its button can be clicked.
  _giftWanted = !record.won;
  _levels.push_back(record);
  if (_onLevel) _onLevel(record);
}

}  // namespace Autoplay
