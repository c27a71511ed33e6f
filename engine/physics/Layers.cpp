/*
 * Keeps one process-wide table of 32 layer names, filled with the built-in ones on first use and
 * searched from layer 0 upwards. Names need not be unique.
 */
#include "engine/physics/Layers.h"

#include <array>

#include "engine/core/Exceptions.h"

namespace Engine {
namespace {

std::array<std::string, Layers::Count>& Names() {
  static std::array<std::string, Layers::Count> names = [] {
    std::array<std::string, Layers::Count> builtIn;
    builtIn[Layers::Default] = "Default";
    builtIn[Layers::TransparentFX] = "TransparentFX";
    builtIn[Layers::IgnoreRaycast] = "Ignore Raycast";
    builtIn[Layers::Water] = "Water";
    builtIn[Layers::UI] = "UI";
    return builtIn;
  }();
  return names;
}

bool InRange(int layer) { return layer >= 0 && layer < Layers::Count; }

}  // namespace

void Layers::SetName(int layer, std::string name) {
  if (!InRange(layer)) throw ArgumentOutOfRangeException("Layer numbers go from 0 to 31");
  Names()[static_cast<size_t>(layer)] = std::move(name);
}

const std::string& Layers::Name(int layer) {
  // Gives out-of-range layers something lasting to refer to, since the function returns a
  // reference.
  static const std::string none;
  return InRange(layer) ? Names()[static_cast<size_t>(layer)] : none;
}

int Layers::Find(std::string_view name) {
  // Unnamed layers hold empty strings, so without this check an empty name would match layer 3.
  if (name.empty()) return -1;
  for (int layer = 0; layer < Count; ++layer)
    if (Names()[static_cast<size_t>(layer)] == name) return layer;
  return -1;
}

}  // namespace Engine
