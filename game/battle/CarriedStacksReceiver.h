#pragma once
// Takes over the board's stacks when the battle scene opens: moves each into
// this scene, so that they go with it, and switches them to their battle state.
// It stands in for the battle setup until the battle is built.
#include "engine/core/Component.h"
#include "engine/core/SceneManager.h"
#include "game/shell/SceneLoaders.h"

namespace Vantor::Fight {

class CarriedStacksReceiver : public Engine::Component, public Engine::SceneArgumentHandler<MergeObjectList> {
 public:
  void OnSceneLoaded(MergeObjectList argument) override;

  // The list the board sent, as it arrived; empty before the scene opened with one.
  const MergeObjectList& Received() const { return _received; }

 private:
  MergeObjectList _received;
};

}  // namespace Vantor::Fight
