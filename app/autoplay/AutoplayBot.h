#pragma once
// A player that decides as it goes. Fed each state dump the automation driver
// takes when its commands have run, it answers with the next commands: on the
// board it follows the tutorial and spends (BoardPlan), in a battle it deploys
// (BattlePlan), waits for the outcome and presses Next, and while an ad is up
// it waits for the ad to close. Each battle's outcome becomes a LevelRecord.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/automation/ScriptCommand.h"
#include "app/autoplay/BoardPlan.h"
#include "app/autoplay/DumpView.h"
#include "app/autoplay/LevelRecord.h"

namespace Autoplay {

class AutoplayBot {
 public:
  using LevelListener = std::function<void(const LevelRecord&)>;

  AutoplayBot(int levels, LevelListener onLevel);

  // The next commands; empty once the levels are played, or when the bot is
  // stuck (see Stuck).
  std::vector<Automation::ScriptCommand> Next(const nlohmann::ordered_json& dump);
  // Why the bot gave up, or empty.
  const std::string& Stuck() const { return _stuck; }
  const std::vector<LevelRecord>& Levels() const { return _levels; }

 private:
  struct Battle {
    LevelRecord record;
    double startTime = 0;
    int sweeps = 0;
    bool recorded = false;
  };
  struct DraggedPair {
    int from;
    int to;
    std::string kind;
    int level;
  };

  std::string Decide(const nlohmann::ordered_json& dump);
  std::string OnBoard(const DumpView& view);
  std::string InBattle(const DumpView& view, double time);
  void LearnFromDrag(const BoardPlan& plan);
  void StartBattle(const DumpView& view, const BoardPlan& plan);
  void Finish(Battle& battle, const DumpView& view, double time);
  std::string Idle(const std::string& why);

  int _levelsWanted;
  LevelListener _onLevel;
  std::vector<LevelRecord> _levels;
  std::optional<Battle> _battle;
  std::optional<DraggedPair> _dragged;
  TopLevels _topLevels;
  // An ad the bot did not ask for (by taking the reward window's gold) is an interstitial.
  int _interstitials = 0;
  bool _adShowing = false;
  bool _giftVideoDue = false;
  bool _giftWanted = false;
  int _idleTurns = 0;
  std::string _stuck;
};

}  // namespace Autoplay
