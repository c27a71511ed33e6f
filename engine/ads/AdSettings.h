#pragma once
// How the simulated ad mediation SDK behaves: how long it takes, how often it
// fills, which operations fail on purpose. Tests set it directly; players can
// write it as JSON (FromJson) to see every ad path of the game.
#include <map>
#include <string>
#include <vector>

#include "engine/ads/AdApplicationKey.h"
#include "engine/ads/AdKind.h"

namespace Engine {

// Behaviour of one ad kind.
struct AdKindBehaviour {
  bool failLoad = false;      // every load of this kind reports failed to load
  bool failShow = false;      // every show of this kind reports failed to show
  bool precache = false;      // loaded ads of this kind are precache ads: loaded, never showable
  double expireSeconds = 0;   // a loaded ad expires after this long; 0: never
};

struct AdSettings {
  std::string applicationKey{AdApplicationKey::TestKey};
  bool adsEnabled = true;       // false: initialisation still completes, but no ad ever loads
  double initSeconds = 0.5;     // from Initialize to the listener's report
  double loadSeconds = 1.0;     // from a load request to loaded or failed to load
  double fillRate = 1.0;        // share of loads that get an ad, drawn from the engine's seeded random
  double adSeconds = 5.0;       // how long a shown ad stays on screen
  std::vector<std::string> initErrors;          // reported to the listener at initialisation
  std::vector<std::string> disabledPlacements;  // placements at which no ad may be shown
  std::map<AdKind, AdKindBehaviour> kinds;      // a kind not listed behaves as AdKindBehaviour{}

  const AdKindBehaviour& Behaviour(AdKind kind) const;
  bool PlacementAllowed(const std::string& placement) const;

  // Raises an argument error for a bad key, and an out-of-range error for a
  // negative time or a fill rate outside 0..1.
  void Validate() const;

  // Reads settings from a JSON object; absent fields keep their defaults:
  //   {"adsEnabled": true, "initSeconds": 0.5, "loadSeconds": 1, "fillRate": 1, "adSeconds": 5,
  //    "applicationKey": "...", "initErrors": ["..."], "disabledPlacements": ["..."],
  //    "interstitial": {"failLoad": false, "failShow": false, "precache": false, "expireSeconds": 0},
  //    "rewardedVideo": {...}}
  // Raises an argument error for text that is not such an object, then validates.
  static AdSettings FromJson(const std::string& text);
};

}  // namespace Engine
