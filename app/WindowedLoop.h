#pragma once
// The game drawn: in a window, or offscreen for a screenshot, when this build
// can draw.
#include "app/CommandLine.h"

namespace Engine {
class Runtime;
}

// A window opens unless --headless was given; without a display the game says
// so and runs headless. A screenshot is always drawn, offscreen when headless
// or without a display, so a screenshot run ends once its frame is written.
bool ShouldOpenWindow(const GameOptions& options);
// The exit code: 3 when the game cannot be drawn or its screenshot is not written.
int RunWindowed(Engine::Runtime& runtime, const GameOptions& options);
