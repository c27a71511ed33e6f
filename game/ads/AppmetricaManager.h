#pragma once
// The game's only path to the analytics service: switched on once at start,
// then forwards event names (and optional parameters). Events sent before
// Init are dropped.
#include <map>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Event.h"
#include "game/shell/Singleton.h"

namespace Core {

class AppmetricaManager : public Singleton<AppmetricaManager> {
 public:
  using Parameters = std::map<std::string, nlohmann::json>;

  // Raised at the end of Init.
  Engine::Event<> OnInit;
  // Set by Init and never cleared.
  bool isActive = false;

  void Init();

  static void LogEvent(const std::string& nameEvent);
  static void LogEvent(const std::string& nameEvent, const Parameters& parameters);
};

}  // namespace Core
