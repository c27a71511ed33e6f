#pragma once
// The combatants of one side that can be fought now: every side marker of the
// kind `Marker` that is enabled on an active object, kept by the markers
// themselves as they are enabled, disabled and destroyed, so that a search
// for the side looks at that side only and never at the rest of the scene.
// Beside the list it keeps the box each member's colliders fill as physics
// queries see them, made again only after the physics world or the list changed.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/math/Vector.h"
#include "engine/physics/Physics.h"

namespace Vantor::Fight {

template <class Side>
class SideMarker;

template <class Marker>
class SideRoster {
 public:
  // A member with a collider in the physics world, and the box around its colliders.
  struct Reach {
    Engine::Vector3 min;
    Engine::Vector3 max;
    Marker* marker = nullptr;
  };

  explicit SideRoster(Engine::Runtime& /*runtime*/) {}
  static SideRoster& Current() { return Engine::Runtime::Current().Service<SideRoster>(); }

  // In no particular order.
  const std::vector<Marker*>& Members() const { return _members; }

  const std::vector<Reach>& Reaches() {
    const std::uint64_t version = Engine::Physics::QueryBoxesVersion();
    if (_reachesStale || version != _reachesVersion) {
      _reaches.clear();
      for (Marker* member : _members) {
        Reach reach{{}, {}, member};
        if (Engine::Physics::QueryBox(member->gameObject(), reach.min, reach.max)) _reaches.push_back(reach);
      }
      _reachesVersion = version;
      _reachesStale = false;
    }
    return _reaches;
  }

 private:
  friend class SideMarker<Marker>;

  void Join(Marker& marker) {
    if (marker._roster != nullptr) return;
    marker._roster = this;
    marker._rosterSlot = _members.size();
    _members.push_back(&marker);
    _reachesStale = true;
  }

  // The last member takes the leaver's place.
  void Leave(Marker& marker) {
    if (marker._roster != this) return;
    Marker* moved = _members.back();
    _members[marker._rosterSlot] = moved;
    moved->_rosterSlot = marker._rosterSlot;
    _members.pop_back();
    marker._roster = nullptr;
    _reachesStale = true;
  }

  std::vector<Marker*> _members;
  std::vector<Reach> _reaches;
  std::uint64_t _reachesVersion = 0;
  bool _reachesStale = true;
};

}  // namespace Vantor::Fight
