#pragma once
// The kind of ad an ad report is about.
enum class AdsType { Interstitial = 0, Rewarded = 1 };
