#pragma once
// What the ad mediation SDK reports about one ad kind. Every event is raised
// from the SDK's frame hook at the start of a frame, never inside the call
// that caused it (see AdMediation).
#include "engine/core/Event.h"

namespace Engine {

struct AdCallbacks {
  Event<bool> Loaded;       // an ad was loaded; true when it is a precache ad
  Event<> FailedToLoad;     // the load found no ad (no fill, an injected failure)
  Event<> Shown;            // the ad went on screen
  Event<> FailedToShow;     // Show found the ad unusable (precache, placement, injected failure, another ad on screen)
  Event<bool> Closed;       // the ad left the screen; true when it ran to its end
  Event<> Clicked;          // the player tapped the ad
  Event<> Expired;          // a loaded ad grew too old and was dropped unshown
  Event<> Finished;         // rewarded video only: watched to its end (raised just before Closed(true))
};

}  // namespace Engine
