#pragma once
// The game in a window (or offscreen for a screenshot), when this build has one.
#include "app/CommandLine.h"

namespace Engine {
class Runtime;
}

// A window opens unless --headless was given; without a display the game says
// so and runs headless, except that a screenshot is rendered offscreen.
bool ShouldOpenWindow(const GameOptions& options);
int RunWindowed(Engine::Runtime& runtime, const GameOptions& options);
