#pragma once
// The battle side of a warrior template: its body collider and side tag, its
// navigation agent and hunting tree (both off until the battle switches them
// on), its animator controller with the fighting clips, its weapon or bow, its
// death material and its sounds. The board uses the same controller, so its
// idle stance and its wriggle in the hand stay as they were.
#include <memory>

#include "engine/animation/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/math/Vector.h"
#include "game/battle/Warrior.h"
#include "game/progress/WarriorType.h"

namespace Content::Templates {

// The player's warriors hunt the defenders and then the castle; the defenders hunt the player's warriors.
enum class WarriorSide { Player, Defender };

// How a kind fights: its body, its pace and its reach.
struct KindCombat {
  float bodyRadius;
  float bodyHeight;
  float attackRange;  // from its centre to its enemy's centre
  float speed;
  float swingLength;     // seconds of one attack, also the pause between two
  Engine::Vector3 pivot;  // of the arm that carries the weapon, in the body
  float bladeLength;     // along the arm from the pivot: up when positive, down when negative; 0 for the bow
  float lunge;           // how far the arm reaches forward at the strike
};

const KindCombat& CombatOf(WarriorType kind);

// The model's animator controller: the board's idle and lifted states and the battle's clips.
std::shared_ptr<const Engine::AnimatorController> WarriorController(WarriorType kind);

// The pivot the attack clip swings, made under the model's body. The kind's
// weapon parts hang on it.
Engine::Transform& MakeArm(Engine::Transform& body, WarriorType kind);

// Adds the battle parts to a warrior whose model (`model`, holding the animator) is built.
void ArmForBattle(Vantor::Fight::Warrior& warrior, WarriorType kind, WarriorSide side, Engine::GameObject& model,
                  Engine::Transform& arm);

}  // namespace Content::Templates
