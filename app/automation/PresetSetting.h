#pragma once
// A settings-store value given before the game starts (`--pref KEY=VALUE`),
// for example a balance to begin with. The value's form decides its type:
// `12` is an integer, `1.5` a float, anything else a string.
#include <string>
#include <string_view>

#include "engine/core/SettingsStore.h"

namespace Automation {

struct PresetSetting {
  std::string key;
  Engine::SettingsStore::Value value;

  // Throws std::invalid_argument for text without `=` or with an empty key.
  static PresetSetting Parse(std::string_view assignment);
  void ApplyTo(Engine::SettingsStore& store) const;
};

}  // namespace Automation
