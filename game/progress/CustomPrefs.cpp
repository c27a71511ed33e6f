/*
 * Stores a flag as one of two integers and reads it back by comparing with the true one.
 */
#include "game/progress/CustomPrefs.h"

#include "engine/core/SettingsStore.h"

void CustomPrefs::SetBool(const std::string& key, bool value) {
  Engine::Settings::SetInt(key, value ? IntIfTrueValue : IntIfFalseValue);
}

bool CustomPrefs::GetBool(const std::string& key) {
  return Engine::Settings::GetInt(key, IntIfFalseValue) == IntIfTrueValue;
}
