#pragma once
// The battlefield: the ground the warriors walk on, the green strip the player
// deploys on, the scenery that frames it, the camera, and where the castle stands.
#include "engine/core/GameObject.h"
#include "engine/math/Vector.h"
#include "game/battle/Ground.h"

namespace Content::Scenes::FightArena {

// The field runs along z, from the player's edge to the castle's.
inline constexpr float Width = 24;
inline constexpr float Length = 40;
inline constexpr float PlayerEdge = -Length / 2;
// The strip nearest the player that takes deployments.
inline constexpr float DeployDepth = 11;
inline constexpr int DeployLayer = 12;
inline const Engine::Vector3 CastlePoint{0, 0, 11};

struct Arena {
  Vantor::Fight::Ground* ground;
  Engine::GameObject* castleSpawnPoint;
};

Arena Build();

}  // namespace Content::Scenes::FightArena
