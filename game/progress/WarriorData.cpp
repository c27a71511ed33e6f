/*
 * Turns JSON text into range-checked stat pairs and shares them through a cache that lives as long
 * as the program. Load looks in the cache first, then reads the asset text and hands it to Parse,
 * which ends in the constructor's range check. Each rejection is thrown before the cache is
 * written, so a failed asset leaves no entry and the next Load reads it again.
 */
#include "game/progress/WarriorData.h"

#include <fmt/format.h>

#include <map>
#include <nlohmann/json.hpp>

#include "engine/core/Exceptions.h"
#include "engine/core/Resources.h"

WarriorData::WarriorData(int health, int attackPower) : _health(health), _attackPower(attackPower) {
  if (health < 0 || attackPower < 0)
    throw Engine::ArgumentOutOfRangeException(
        fmt::format("Warrior data needs health and attack power of at least 0, got {} and {}", health, attackPower));
}

WarriorData WarriorData::Parse(const std::string& assetName, const std::string& json) {
  nlohmann::json data;
  try {
    data = nlohmann::json::parse(json);
  } catch (const nlohmann::json::exception& error) {
    throw Engine::ArgumentException(fmt::format("Warrior data '{}' is not valid JSON: {}", assetName, error.what()));
  }
  auto field = [&](const char* name) {
    // contains is tested before data[name], because indexing a non-const object with a missing key
    // would insert a null. A value such as 12.5 or "12" is refused, as neither is a JSON integer.
    if (!data.is_object() || !data.contains(name) || !data[name].is_number_integer())
      throw Engine::ArgumentException(fmt::format("Warrior data '{}' needs an integer '{}'", assetName, name));
    return data[name].get<int>();
  };
  return WarriorData(field("_health"), field("_attackPower"));
}

std::shared_ptr<const WarriorData> WarriorData::Load(const std::string& assetName) {
  static std::map<std::string, std::shared_ptr<const WarriorData>> loaded;
  // The asset root is part of the key, so the same name under another root gets its own entry.
  const std::string key = Engine::Resources::AssetRoot() + "/" + assetName;
  if (auto found = loaded.find(key); found != loaded.end()) return found->second;
  const auto text = Engine::Resources::LoadFile("Data/WarriorData/" + assetName + ".json");
  if (!text) throw Engine::ArgumentException(fmt::format("Warrior data '{}' is missing", assetName));
  auto data = std::make_shared<const WarriorData>(Parse(assetName, *text));
  loaded.emplace(key, data);
  return data;
}
