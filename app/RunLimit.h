#pragma once
// --seconds / --frames: asks the game to quit, through the quit notification,
// once that much has run. Works the same headless and in the window.
#include "app/CommandLine.h"

namespace Engine {
class Runtime;
}

void InstallRunLimit(Engine::Runtime& runtime, const GameOptions& options);
