#pragma once
// Where in the game an interstitial is offered.
enum class Placement { OnMergeComplete = 0, OnReplay = 1, OnLevelComplete = 2 };
