#pragma once
// Whether a level is an ordinary castle or a boss.
enum class LevelType { Castle = 0, Boss = 1 };
