#pragma once
// How hard a castle level is meant to be, as reported with the level.
enum class LevelDifficulty { Easy = 0, Normal = 1, Hard = 2 };
