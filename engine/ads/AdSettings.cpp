/*
 * Answers what the mediation service asks of its settings, checks their ranges and reads them from
 * JSON. Reading starts from the defaults, overwrites the fields that are present and ends in
 * Validate, the same check that Configure applies, so settings from text and settings built in
 * code obey the same limits.
 */
#include "engine/ads/AdSettings.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/core/Exceptions.h"

namespace Engine {
namespace {

void RequireNonNegative(double value, const char* name) {
  // Written as a negated comparison so that NaN, which fails every comparison, is refused along
  // with negative numbers.
  if (!(value >= 0)) throw ArgumentOutOfRangeException(std::string("Ad setting ") + name + " must not be negative");
}

AdKindBehaviour ReadBehaviour(const nlohmann::json& object) {
  AdKindBehaviour behaviour;
  // The current default serves as the fallback, so an absent field changes nothing. If the value
  // passed in is not an object, this first read raises the type error that FromJson turns into its
  // own.
  behaviour.failLoad = object.value("failLoad", behaviour.failLoad);
  behaviour.failShow = object.value("failShow", behaviour.failShow);
  behaviour.precache = object.value("precache", behaviour.precache);
  behaviour.expireSeconds = object.value("expireSeconds", behaviour.expireSeconds);
  return behaviour;
}

}  // namespace

const AdKindBehaviour& AdSettings::Behaviour(AdKind kind) const {
  // Static because a reference is returned: a local default would be gone before the caller could
  // read it.
  static const AdKindBehaviour Default;
  const auto found = kinds.find(kind);
  return found != kinds.end() ? found->second : Default;
}

bool AdSettings::PlacementAllowed(const std::string& placement) const {
  // The match is exact, including case, and an empty list allows every placement.
  return std::find(disabledPlacements.begin(), disabledPlacements.end(), placement) == disabledPlacements.end();
}

void AdSettings::Validate() const {
  AdApplicationKey::Validate(applicationKey);
  RequireNonNegative(initSeconds, "initSeconds");
  RequireNonNegative(loadSeconds, "loadSeconds");
  RequireNonNegative(adSeconds, "adSeconds");
  if (!(fillRate >= 0 && fillRate <= 1)) throw ArgumentOutOfRangeException("Ad setting fillRate must be between 0 and 1");
  for (const auto& [kind, behaviour] : kinds) RequireNonNegative(behaviour.expireSeconds, "expireSeconds");
}

AdSettings AdSettings::FromJson(const std::string& text) {
  // The library's own messages quote the text they choke on, which may hold
  // the application key: only positions and field types are reported.
  const nlohmann::json root = nlohmann::json::parse(text, nullptr, false);
  // Parsing was told not to throw, so malformed text arrives here as a discarded value. Valid JSON
  // of another shape, such as an array, is refused as well.
  if (root.is_discarded() || !root.is_object()) throw ArgumentException("Ad settings must be a JSON object");
  AdSettings settings;
  try {
    settings.applicationKey = root.value("applicationKey", settings.applicationKey);
    settings.adsEnabled = root.value("adsEnabled", settings.adsEnabled);
    settings.initSeconds = root.value("initSeconds", settings.initSeconds);
    settings.loadSeconds = root.value("loadSeconds", settings.loadSeconds);
    settings.fillRate = root.value("fillRate", settings.fillRate);
    settings.adSeconds = root.value("adSeconds", settings.adSeconds);
    // The fallback's type sets the type that is read: a number inside this list, or text in place
    // of the list, raises the type error caught below.
    settings.initErrors = root.value("initErrors", settings.initErrors);
    settings.disabledPlacements = root.value("disabledPlacements", settings.disabledPlacements);
    // An empty object still adds an entry, which then holds only defaults and behaves like a kind
    // that is not listed.
    if (root.contains("interstitial")) settings.kinds[AdKind::Interstitial] = ReadBehaviour(root.at("interstitial"));
    if (root.contains("rewardedVideo")) settings.kinds[AdKind::RewardedVideo] = ReadBehaviour(root.at("rewardedVideo"));
  } catch (const nlohmann::json::type_error&) {
    throw ArgumentException("Ad settings hold a field of the wrong type");
  }
  // Catches values of the right type but out of range, such as a fillRate of 1.5.
  settings.Validate();
  return settings;
}

}  // namespace Engine
