#pragma once
// The kinds of full-screen ad the mediation SDK serves.
#include <set>
#include <string_view>

namespace Engine {

enum class AdKind { Interstitial, RewardedVideo };

using AdKinds = std::set<AdKind>;

constexpr std::string_view AdKindName(AdKind kind) {
  return kind == AdKind::Interstitial ? "interstitial" : "rewarded video";
}

}  // namespace Engine
