/*
 * Awake gives each rendered piece a collider and a kinematic body and lists the bodies in the
 * order the renderers are found. The two push methods walk that list and hand bodies to Release,
 * which detaches a part and pushes it sideways.
 */
#include "game/battle/CastleRigidbodyHandler.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/physics/MeshCollider.h"

namespace Vantor::Fight {

void CastleRigidbodyHandler::Awake() {
  _rigidbodies.clear();
  for (Engine::MeshRenderer* renderer : gameObject().GetComponentsInChildren<Engine::MeshRenderer>()) {
    Engine::GameObject& part = renderer->gameObject();
    auto* collider = part.AddComponent<Engine::MeshCollider>();
    if (renderer->SharedMesh()) collider->SetPoints(renderer->SharedMesh()->Vertices());
    auto* body = part.AddComponent<Engine::Rigidbody>();
    body->SetUseGravity(false);
    body->SetIsKinematic(true);
    body->SetMass(PartMass);
    _rigidbodies.emplace_back(body);
  }
}

void CastleRigidbodyHandler::PushCoupleParts() {
  for (int i = 0; i < _partsToPushInProgress; ++i) {
    const auto position = static_cast<size_t>(i);
    // The list shrinks while i grows, so it can run out early: with 4 parts and 3 to push, i = 0
    // and 1 free the parts at 0 and 2, then i = 2 meets a list of 2 and stops.
    if (position >= _rigidbodies.size()) return;
    // Copied, because a reference into the list would name another part after the erase.
    const Engine::Ref<Engine::Rigidbody> body = _rigidbodies[position];
    _rigidbodies.erase(_rigidbodies.begin() + static_cast<std::ptrdiff_t>(position));
    if (body) Release(*body);
  }
}

void CastleRigidbodyHandler::PushAllRemainRigidbodies() {
  for (const auto& body : _rigidbodies)
    if (body) Release(*body);
}

void CastleRigidbodyHandler::Release(Engine::Rigidbody& body) const {
  // A freed part lies where it falls: the castle's shakes no longer carry it along.
  body.transform().SetParent(nullptr, true);
  body.SetUseGravity(true);
  // Has to come before the impulse: a kinematic body does not respond to forces.
  body.SetIsKinematic(false);
  const float dx = Engine::Random::Range(_xDirectionRange.x, _xDirectionRange.y);
  const float dz = Engine::Random::Range(_zDirectionRange.x, _zDirectionRange.y);
  body.AddForce({_pushForce * dx, 0, _pushForce * dz}, Engine::ForceMode::Impulse);
}

}  // namespace Vantor::Fight
