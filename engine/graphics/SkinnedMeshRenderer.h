#pragma once
// A character model's renderer. The models here are posed by moving child
// objects rather than by bone weights, so it holds the same data as a mesh
// renderer; it is a type of its own so that code can tell a model's body
// (whose materials change on death) from its props.
#include "engine/graphics/Renderer.h"

namespace Engine {

class SkinnedMeshRenderer : public Renderer {};

}  // namespace Engine
