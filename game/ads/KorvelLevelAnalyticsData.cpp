/*
 * Turns the stored difficulty and type into lower-case report texts; the switches have no default,
 * so a number outside the enumeration falls through to the throw.
 */
#include "game/ads/KorvelLevelAnalyticsData.h"

#include "engine/core/Exceptions.h"

std::string KorvelLevelAnalyticsData::GetLevelDifficulty() const {
  switch (_levelDifficulty) {
    case LevelDifficulty::Easy: return "easy";
    case LevelDifficulty::Normal: return "normal";
    case LevelDifficulty::Hard: return "hard";
  }
  throw Engine::NotImplementedException();
}

std::string KorvelLevelAnalyticsData::GetLevelType() const {
  switch (_levelType) {
    case LevelType::Castle: return "castle";
    case LevelType::Boss: return "boss";
  }
  throw Engine::NotImplementedException();
}
