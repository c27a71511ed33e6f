/*
 * Turns a modelled warrior into a fighter. One table of measures per kind feeds the collider, the
 * agent, the attack clip, the weapon's hitbox and the hunting tree, so reach, timing and shape
 * stay in step. The tree decides when to walk and attack, and events inside the attack clip mark
 * the moment the blow lands or the arrow leaves. Controllers and tree descriptions are built once
 * and shared, while bodies, agents and weapons belong to a single warrior. The arm must be made
 * and the body parts added before the warrior is armed.
 */
#include "content/templates/WarriorCombat.h"

#include <array>
#include <cmath>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "content/audio/BattleSounds.h"
#include "content/audio/GameMixer.h"
#include "content/templates/EffectTemplates.h"
#include "engine/behaviour/BehaviorTree.h"
#include "engine/behaviour/TreeDescription.h"
#include "engine/core/Runtime.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/SkinnedMeshRenderer.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/battle/AnimationPrefs.h"
#include "game/battle/CollisionSoundPlayer.h"
#include "game/battle/ShooterArrow.h"
#include "game/battle/ai/AttackBehavior.h"
#include "game/battle/ai/FindTargetsBehavior.h"
#include "game/board/MergeObject.h"

namespace Content::Templates {
namespace {

namespace Nodes = Engine::Behaviour::Nodes;
using Engine::ClipKey;
using Engine::ClipTrack;
using Engine::Vector3;
using Vantor::Fight::AnimationPrefs;
using Vantor::Fight::TypeDetectableTarget;

// The tree's nodes exchange data only through variables of these names, so the bindings and the
// declarations in the description must use the same ones.
constexpr const char* EnemyVariable = "_enemyTransform";
constexpr const char* PointVariable = "_targetPoint";
constexpr const char* DistanceVariable = "_distance";
// The attack clip finds the arm by this path. It matches the name given in MakeArm, and the arm's
// parent has to be called "Body", or the clip moves nothing.
constexpr const char* ArmPath = "Body/Arm";
// Far enough to see across the whole field.
constexpr float SearchRadius = 40.0f;
// The agent stops this short of the closest point of its enemy's body, well inside the reach.
constexpr float StoppingDistance = 0.3f;
// Where in the attack clip the weapon strikes or the bow lets go.
constexpr float StrikeTime = 0.45f;
constexpr float HitboxDepth = 0.3f;
constexpr float HitboxMargin = 0.5f;

// The clip's first and last key, the rest pose, bracket one key at the strike.
std::vector<ClipKey> Strike(Vector3 rest, Vector3 strike) { return {{0, rest}, {StrikeTime, strike}, {1, rest}}; }

std::shared_ptr<Engine::AnimationClip> Clip(std::vector<ClipTrack> tracks) {
  return std::make_shared<Engine::AnimationClip>(std::move(tracks));
}

// A weapon pointing up swings down to the front; one hanging down swings up to the front.
float SwingAngle(const KindCombat& combat) { return combat.bladeLength >= 0 ? -90.0f : 90.0f; }

std::shared_ptr<Engine::AnimationClip> AttackClip(WarriorType kind) {
  const KindCombat& combat = CombatOf(kind);
  // The bow is raised to aim; a weapon swings down on the enemy in front.
  const float angle = combat.bladeLength == 0 ? -20.0f : SwingAngle(combat);
  // Keys are local positions, not offsets, so the rest key repeats the pivot; a zero there would
  // pull the arm into the body's origin. The front is along -z: the swordman's arm goes from z =
  // -0.15 to -0.15 - 0.35 = -0.5 and back. The archer's lunge is 0, so its arm only tilts.
  ClipTrack arm{ArmPath, Strike(combat.pivot, combat.pivot + Vector3{0, 0, -combat.lunge}), Strike({}, {angle, 0, 0}),
                Engine::KeyInterpolation::Smooth};
  return Clip({arm});
}

// The archer's clip only asks for a shot. The others send the blow and its sound at the same
// moment, when the arm is at its furthest.
std::vector<Engine::AnimationEvent> AttackEvents(WarriorType kind) {
  if (kind == WarriorType::Archer) return {{StrikeTime, std::string(ShooterArrow::ShootEvent)}};
  return {{StrikeTime, std::string(AnimationPrefs::Attack)},
          {StrikeTime, std::string(Vantor::Fight::CollisionSoundPlayer::PlayEvent)}};
}

std::shared_ptr<const Engine::AnimatorController> BuildController(WarriorType kind) {
  using Vantor::Merge::MergeObject;
  auto made = std::make_shared<Engine::AnimatorController>();
  // Idle starts true to agree with the default state. Idle and run each leave when the other's
  // flag is true, so whoever sets one flag has to clear the other, or the two states would keep
  // swapping.
  made->AddBool(MergeObject::PickedUpAnimation)
      .AddBool(std::string(AnimationPrefs::Idle), true)
      .AddBool(std::string(AnimationPrefs::Run))
      .AddTrigger(std::string(Vantor::Fight::Warrior::DeathAnimation));
  Engine::AnimatorLayer& layer = made->AddLayer("Base");
  layer.defaultState = AnimationPrefs::Idle;
  // The idle stance is the rest pose: the board shows its warriors standing still.
  layer.states.push_back({std::string(AnimationPrefs::Idle), 1.0f, true, 1.0f, nullptr, {}});
  // A lifted warrior wriggles in the player's hand.
  layer.states.push_back({"Lifted", 0.5f, true, 1.0f,
                          Clip({{"Body", {}, {{0, {0, 0, -8}}, {0.5f, {0, 0, 8}}, {1, {0, 0, -8}}},
                                 Engine::KeyInterpolation::Smooth}}),
                          {}});
  // Strike serves here as a bob: the body rises 0.12 and leans by 8 degrees at 0.45 of the stride,
  // then returns. These tracks rest at zero, so the model has to keep "Body" unmoved and unturned
  // in its parent.
  layer.states.push_back({std::string(AnimationPrefs::Run), 0.4f, true, 1.0f,
                          Clip({{"Body", Strike({}, {0, 0.12f, 0}), Strike({}, {-8, 0, 0}), Engine::KeyInterpolation::Smooth}}),
                          {}});
  // No transition leads into the attack or the victory, so these states have to be played directly
  // by name.
  layer.states.push_back(
      {std::string(AnimationPrefs::Attack), CombatOf(kind).swingLength, false, 1.0f, AttackClip(kind), AttackEvents(kind)});
  layer.states.push_back({std::string(AnimationPrefs::Victory), 0.7f, true, 1.0f,
                          Clip({{"Body", Strike({}, {0, 0.35f, 0}), {}, Engine::KeyInterpolation::Smooth}}), {}});
  // The last key is the fallen pose and the state does not loop, so the body stays down instead of
  // rising again.
  layer.states.push_back({std::string(Vantor::Fight::Warrior::DeathAnimation), 0.8f, false, 1.0f,
                          Clip({{"Body", {}, {{0, {}}, {1, {80, 0, 0}}}, Engine::KeyInterpolation::Smooth}}), {}});

  const std::string idle(AnimationPrefs::Idle);
  const std::string run(AnimationPrefs::Run);
  const std::string attack(AnimationPrefs::Attack);
  layer.transitions.push_back({idle, "Lifted", {{MergeObject::PickedUpAnimation, true}}, 0.1f});
  layer.transitions.push_back({"Lifted", idle, {{MergeObject::PickedUpAnimation, false}}, 0.1f});
  layer.transitions.push_back({idle, run, {{run, true}}, 0.1f});
  layer.transitions.push_back({run, idle, {{idle, true}}, 0.1f});
  // An attack can leave to run or to idle, whichever flag is set; with neither set it stays where
  // it is.
  layer.transitions.push_back({attack, run, {{run, true}}, 0.1f, 1.0f});
  layer.transitions.push_back({attack, idle, {{idle, true}}, 0.1f, 1.0f});
  const std::string dead(Vantor::Fight::Warrior::DeathAnimation);
  // The empty source is no state's name: it lets death interrupt whatever is playing.
  layer.transitions.push_back({"", dead, {{dead, true}}, 0.05f});
  return made;
}

// The class given to Configure must be the one named in Run, as the lambda writes to that task's
// own field. The result goes into the variable that the chase reads.
Engine::Behaviour::NodeDescription Find(TypeDetectableTarget kind) {
  return Nodes::Run("FindTargetsBehavior")
      .Bind("_findedTarget", EnemyVariable)
      .Set("_maxDistanceForFind", SearchRadius)
      .Configure<Vantor::Fight::FindTargetsBehavior>([kind](auto& task) { task._typeTarget = kind; });
}

// Walks to the enemy held in the tree and strikes it while it is in reach;
// once it is gone, looks for the next one: the side's warriors first, then the castle.
std::shared_ptr<const Engine::Behaviour::TreeDescription> BuildHuntingTree(WarriorType kind, WarriorSide side) {
  const KindCombat& combat = CombatOf(kind);
  // The same value is the length of the attack state, so the wait between attacks matches one full
  // swing.
  const float pause = combat.swingLength;
  // The order matters. A sequence goes on only while its steps succeed, so the distance is taken
  // only once the target check has passed, and before the attack and the movement use the shared
  // point. The inner selector tries the attack first and walks only if that fails. When the whole
  // sequence fails, the outer selector falls through to the search added below.
  std::vector<Engine::Behaviour::NodeDescription> choices{Nodes::Sequence(
      {Nodes::Run("CheckTargetIsNull").Bind("_target", EnemyVariable),
       Nodes::Run("GetterDistance")
           .Bind("_target", EnemyVariable)
           .Bind("_totalTargetPoint", PointVariable)
           .Bind("_currentDistance", DistanceVariable),
       Nodes::Selector({Nodes::Run("AttackBehavior")
                            .Bind("_target", EnemyVariable)
                            .Bind("_totalTargetPoint", PointVariable)
                            .Set("_attackDistanceInScript", combat.attackRange)
                            .Configure<Vantor::Fight::AttackBehavior>(
                                [pause](auto& task) { task._delayBetweenAttack = pause; }),
                        Nodes::Run("MovementToTargetBehavior").Bind("_totalTargetPoint", PointVariable)})})};
  if (side == WarriorSide::Player) {
    // A search that finds nothing keeps running, so the castle is searched
    // beside the defenders: the defenders' search goes first, and the castle's
    // search gives way at once to a defender it finds already chosen.
    choices.push_back(Nodes::Parallel({Find(TypeDetectableTarget::Enemy), Find(TypeDetectableTarget::Castle)}));
  } else {
    // Defenders have a single kind of target, so one search is enough.
    choices.push_back(Find(TypeDetectableTarget::Player));
  }
  auto description = std::make_shared<Engine::Behaviour::TreeDescription>();
  // The enemy starts empty, so a fresh tree has nothing to chase and its first task is to search.
  description->variables = {{EnemyVariable, Engine::Ref<Engine::GameObject>()},
                            {PointVariable, Vector3::Zero()},
                            {DistanceVariable, 0.0f}};
  description->root = Nodes::Selector(std::move(choices));
  return description;
}

// Every warrior of a kind and side hunts by the same tree, described once.
std::shared_ptr<const Engine::Behaviour::TreeDescription> HuntingTree(WarriorType kind, WarriorSide side) {
  // Both halves of the key are needed: the kind decides reach and pause, the side decides whom to
  // search for.
  static std::map<std::pair<WarriorType, WarriorSide>, std::shared_ptr<const Engine::Behaviour::TreeDescription>> trees;
  auto found = trees.find({kind, side});
  if (found == trees.end()) found = trees.emplace(std::pair{kind, side}, BuildHuntingTree(kind, side)).first;
  return found->second;
}

void AddBody(Engine::GameObject& root, const KindCombat& combat, WarriorSide side) {
  auto* body = root.AddComponent<Engine::CapsuleCollider>();
  body->SetRadius(combat.bodyRadius);
  body->SetHeight(combat.bodyHeight);
  // Half the height puts the capsule's foot on the root's origin: a body 1.7 high is centred at
  // 0.85.
  body->SetCenter({0, combat.bodyHeight / 2, 0});
  // Moved by its agent, never pushed: the weapons' triggers still meet it.
  root.AddComponent<Engine::Rigidbody>()->SetIsKinematic(true);
  // The target type set here is what the other side's search asks for; a wrong one would leave the
  // warrior unseen or hunted by its own side.
  if (side == WarriorSide::Player) {
    root.AddComponent<Vantor::Fight::PlayerTag>()->_targetType = TypeDetectableTarget::Player;
  } else {
    root.AddComponent<Vantor::Fight::EnemyTag>()->_targetType = TypeDetectableTarget::Enemy;
  }
}

// The weapon's reach: from the body's middle line out past the weapon, along the whole blade.
Vantor::Fight::DamageCollisionHandler* AddWeapon(Engine::Transform& arm, const KindCombat& combat,
                                                 Engine::AudioSource& hitSound) {
  Engine::GameObject* weapon = Engine::Runtime::Current().CreateObject("Weapon", &arm);
  // The weapon hangs on the arm and so swings with it. Shifting by -x/2 puts the box's centre
  // halfway between the arm and the body's middle line. For the swordman, with pivot x 0.3, the
  // centre is 0.15 from the middle and the width 0.3 + 0.5 = 0.8, so it spans -0.25 to 0.55.
  weapon->transform().SetLocalPosition({-combat.pivot.x / 2, combat.bladeLength / 2, 0});
  auto* hitbox = weapon->AddComponent<Engine::BoxCollider>();
  // The elephant's blade length is -1.1: the sign moves the centre down to -0.55, but a size must
  // be positive, hence the absolute values.
  hitbox->SetSize({std::abs(combat.pivot.x) + HitboxMargin, std::abs(combat.bladeLength), HitboxDepth});
  hitbox->SetIsTrigger(true);
  auto* handler = weapon->AddComponent<Vantor::Fight::DamageCollisionHandler>();
  handler->_collisionSound = &hitSound;
  return handler;
}

// Created at the first call and shared by all the fallen, so it must not be changed for a single
// warrior.
std::shared_ptr<Engine::Material> DeathMaterial() {
  static const auto material = Engine::Material::Create("Dead", Engine::Color::FromHex("#4A4A4A"));
  return material;
}

}  // namespace

// Rows are picked by the enum's numeric value, so they must stand in its order, and a new kind
// needs a row here and an entry in WarriorController. The blade length also carries a meaning:
// zero marks the bow, a negative one a weapon that hangs down.
const KindCombat& CombatOf(WarriorType kind) {
  static const std::array<KindCombat, 4> kinds{{
      {0.35f, 1.7f, 1.5f, 3.0f, 0.8f, {0.3f, 0.45f, -0.15f}, 1.1f, 0.35f},  // Swordman
      {0.35f, 1.7f, 8.0f, 3.0f, 1.0f, {0.4f, 0.8f, -0.1f}, 0.0f, 0.0f},     // Archer
      {0.55f, 2.2f, 2.0f, 2.4f, 1.0f, {0.45f, 0.45f, -0.2f}, 1.6f, 0.3f},   // Giant
      {0.7f, 2.0f, 2.2f, 2.4f, 1.0f, {0.0f, 1.1f, -1.0f}, -1.1f, 0.2f},     // Elephant
  }};
  return kinds[static_cast<size_t>(kind)];
}

// The first call builds the controllers of all four kinds, whichever was asked for; later calls
// only pick one.
std::shared_ptr<const Engine::AnimatorController> WarriorController(WarriorType kind) {
  static const std::array<std::shared_ptr<const Engine::AnimatorController>, 4> controllers{
      BuildController(WarriorType::Swordman), BuildController(WarriorType::Archer),
      BuildController(WarriorType::Giant), BuildController(WarriorType::Elephant)};
  return controllers[static_cast<size_t>(kind)];
}

Engine::Transform& MakeArm(Engine::Transform& body, WarriorType kind) {
  Engine::GameObject* arm = Engine::Runtime::Current().CreateObject("Arm", &body);
  // The same pivot is the attack clip's rest key, so the arm does not jump when a swing begins or
  // ends.
  arm->transform().SetLocalPosition(CombatOf(kind).pivot);
  return arm->transform();
}

// Call this once per warrior, when its component is on the root and its body parts are in the
// model. It adds components without checking for earlier ones, and parts added later would miss
// the death material.
void ArmForBattle(Vantor::Fight::Warrior& warrior, WarriorType kind, WarriorSide side, Engine::GameObject& model,
                  Engine::Transform& arm) {
  const KindCombat& combat = CombatOf(kind);
  Engine::GameObject& root = warrior.gameObject();
  AddBody(root, combat, side);

  auto* agent = root.AddComponent<Engine::NavMeshAgent>();
  agent->SetRadius(combat.bodyRadius);
  agent->SetHeight(combat.bodyHeight);
  agent->SetSpeed(combat.speed);
  agent->SetStoppingDistance(StoppingDistance);
  // The agent and the tree both start switched off, so a warrior on the board neither walks nor
  // searches. Whoever sends it to fight has to enable both, as the castle does for its defenders.
  agent->SetEnabled(false);
  auto* tree = root.AddComponent<Engine::Behaviour::BehaviorTree>();
  tree->SetDescription(HuntingTree(kind, side));
  tree->SetEnabled(false);
  warrior._navMeshAgent = agent;
  warrior._behaviorTree = tree;

  warrior._spawnSound = Audio::AttachSound(root.transform(), "SpawnSound", Audio::SpawnClip());
  const auto bodyParts = model.GetComponentsInChildren<Engine::SkinnedMeshRenderer>(true);
  auto& dressed = warrior._deathMaterial._skinnedMeshRenderers;
  dressed.insert(dressed.end(), bodyParts.begin(), bodyParts.end());
  warrior._deathMaterial._dieMaterial = DeathMaterial();

  // An archer's damage comes from its arrows, so it gets a shooter and leaves before the weapon
  // and hit sound are made.
  if (auto* archer = dynamic_cast<Vantor::Fight::Archer*>(&warrior)) {
    archer->_arrowTemplate = {ArrowTemplate};
    model.AddComponent<ShooterArrow>()->_archer = archer;
    return;
  }
  if (auto* melee = dynamic_cast<Vantor::Fight::MeleeWarrior*>(&warrior)) {
    // One audio source serves both the clip's sound event and the weapon's collision handler.
    auto* hitSound = Audio::AttachSound(model.transform(), "HitSound", Audio::HitClip());
    model.AddComponent<Vantor::Fight::CollisionSoundPlayer>()->_audioSource = hitSound;
    melee->_weapon = AddWeapon(arm, combat, *hitSound);
  }
}

}  // namespace Content::Templates
