#pragma once
// A level's difficulty and type as the level reports name them; kept in the
// castle's settings.
#include <string>

#include "game/ads/LevelDifficulty.h"
#include "game/ads/LevelType.h"

class KorvelLevelAnalyticsData {
 public:
  // Scene data.
  LevelDifficulty _levelDifficulty = LevelDifficulty::Easy;
  LevelType _levelType = LevelType::Castle;

  // Raise a not-implemented error for a value outside the enumeration.
  std::string GetLevelDifficulty() const;
  std::string GetLevelType() const;
};
