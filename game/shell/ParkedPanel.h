#pragma once
// A sliding panel that is drawn and hit only while it is away from the place
// where it waits hidden: on a screen wider than the slide's reach the waiting
// panel would otherwise show at the screen's edge.
#include "engine/core/Component.h"
#include "engine/math/Vector.h"
#include "engine/ui/CanvasGroup.h"

class ParkedPanel : public Engine::Component {
 public:
  // Scene data: the local position at which the panel waits, and its group.
  Engine::Vector3 _parkedPosition;
  Engine::Ref<Engine::UI::CanvasGroup> _group;

  void Start() override { Update(); }
  void Update() override;
  bool IsParked() const;
};
