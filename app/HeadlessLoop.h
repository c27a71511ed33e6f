#pragma once
// Runs the game without a window: a fixed frame time, so a run with the same
// seed repeats frame for frame.
#include "app/CommandLine.h"

namespace Engine {
class Runtime;
}

int RunHeadless(Engine::Runtime& runtime, const GameOptions& options);
