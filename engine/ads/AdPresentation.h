#pragma once
// The ad currently on screen, as the window draws it: a full-screen overlay
// with the seconds left and, where allowed, a close button.
#include <string>

#include "engine/ads/AdKind.h"

namespace Engine {

struct AdPresentation {
  AdKind kind = AdKind::Interstitial;
  std::string placement;
  double durationSeconds = 0;
  double remainingSeconds = 0;  // real time; the ad closes itself when this reaches 0
  bool canCloseEarly = false;   // rewarded videos may be closed before their end
  bool testAd = false;          // shown in testing mode: the overlay labels it as a test ad
};

}  // namespace Engine
