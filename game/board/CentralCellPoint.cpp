/*
 * Sets the point's local height from its parent's vertical scale, or zero without a parent.
 */
#include "game/board/CentralCellPoint.h"

#include "engine/core/GameObject.h"

void CentralCellPoint::PlaceOnTopOfParent() {
  const Engine::Transform* parent = transform().Parent();
  const float height = parent != nullptr ? parent->LocalScale().y : 0.0f;
  transform().SetLocalPosition({0, height * 0.5f, 0});
}
