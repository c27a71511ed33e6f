#include "content/GameContent.h"

#include "engine/core/Runtime.h"

namespace Content {

void RegisterAll(Engine::Runtime& runtime) { (void)runtime; }

}  // namespace Content
