/*
 * Declines each interstitial request, so callers never wait for one.
 */
#include "game/ads/ADSManager.h"

bool ADSManager::TryShowInterstitial(Placement /*placement*/) { return false; }
