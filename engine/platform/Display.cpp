/*
 * Treats a display variable that is set but empty the same as one that is missing.
 */
#include "engine/platform/Display.h"

#include <cstdlib>

namespace Engine::Platform {
namespace {
bool IsSet(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr && *value != '\0';
}
}  // namespace

bool Display::IsAvailable() { return IsSet("DISPLAY") || IsSet("WAYLAND_DISPLAY"); }

}  // namespace Engine::Platform
