/*
 * Translates between layer names and bit masks by way of the Layers table.
 */
#include "engine/physics/LayerMask.h"

#include "engine/physics/Layers.h"

namespace Engine {

int LayerMask::GetMask(std::initializer_list<std::string_view> layerNames) {
  unsigned mask = 0;
  // With the built-in names, "Water" (4) and "UI" (5) give 16 | 32 = 48; repeating a name changes
  // nothing.
  for (std::string_view name : layerNames)
    if (const int layer = Layers::Find(name); layer >= 0) mask |= 1u << layer;
  return static_cast<int>(mask);
}

int LayerMask::NameToLayer(std::string_view layerName) { return Layers::Find(layerName); }

std::string LayerMask::LayerToName(int layer) { return Layers::Name(layer); }

}  // namespace Engine
