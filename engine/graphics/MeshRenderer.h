#pragma once
// Draws a mesh with its materials at its object's placement.
#include "engine/graphics/Renderer.h"

namespace Engine {

class MeshRenderer : public Renderer {};

}  // namespace Engine
