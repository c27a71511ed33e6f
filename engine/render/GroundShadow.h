#pragma once
// Where the flat shadows fall: every point slid along the light's travel onto
// the shadow plane.
#include "engine/math/Matrix4x4.h"
#include "engine/render/DrawList.h"
#include "engine/render/ScreenArea.h"

namespace Engine::Render {

Matrix4x4 ShadowProjection(const Lighting& lighting);
// The ball that holds the shadow of everything inside `caster`.
Sphere ShadowReach(const Lighting& lighting, const Sphere& caster);

}  // namespace Engine::Render
