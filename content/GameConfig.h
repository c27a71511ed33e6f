#pragma once
// The build settings of a run of the game, as the command line gives them:
// the log, analytics and test-ad switches and how the ad SDK behaves
// (its application key included).
#include "engine/ads/AdSettings.h"

namespace Content {

struct GameConfig {
  bool isNeedLog = true;
  // Whether the log's lines are drawn on the screen as well as written to the log.
  bool showLogLines = false;
  bool analyticIsActive = true;
  bool isTestAd = true;
  Engine::AdSettings ads;
};

}  // namespace Content
