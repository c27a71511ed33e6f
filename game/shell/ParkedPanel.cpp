#include "game/shell/ParkedPanel.h"

#include "engine/core/Transform.h"

namespace {
// Closer than this to its waiting place, in canvas units, a panel counts as there.
constexpr float ParkedDistance = 1.0f;
}  // namespace

bool ParkedPanel::IsParked() const {
  return Engine::Vector3::Distance(transform().LocalPosition(), _parkedPosition) < ParkedDistance;
}

void ParkedPanel::Update() {
  if (!_group) return;
  const bool parked = IsParked();
  _group->SetAlpha(parked ? 0.0f : 1.0f);
  _group->SetBlocksRaycasts(!parked);
  _group->SetInteractable(!parked);
}
