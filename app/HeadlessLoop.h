#pragma once
// Runs the game without a window: a fixed frame time, so a run with the same
// seed repeats frame for frame.
namespace Engine {
class Runtime;
}

// Runs until the game has quit; the exit code.
int RunHeadless(Engine::Runtime& runtime);
