/*
 * Follows a warrior from its last blow to its removal, along with its short reactions and sounds.
 * Dying raises WarriorDied first, then within the same call sets the Dead trigger, switches off
 * tree and agent and swaps the materials. The rest runs over the following frames: the body lies
 * for _deathTime, sinks for as long again and is destroyed. Tests that wait for the removal hold
 * the object through a Ref, because the warrior pointer is dangling by then.
 */
#include <gtest/gtest.h>

#include <vector>

#include "CombatantFixture.h"
#include "engine/core/Debug.h"
#include "engine/graphics/SkinnedMeshRenderer.h"
#include "game/battle/CollisionSoundPlayer.h"
#include "game/battle/WarriorAudioPlayer.h"

namespace {

using Engine::Material;
using Vantor::Fight::SwordMan;

class DeathTest : public Testing::CombatantFixture {
 protected:
  // A renderer of the warrior's model with that many material slots.
  Engine::SkinnedMeshRenderer* AddRenderer(SwordMan& warrior, size_t slots) {
    auto* renderer = Make("Mesh", &warrior.transform())->AddComponent<Engine::SkinnedMeshRenderer>();
    Engine::Renderer::MaterialList materials;
    for (size_t i = 0; i < slots; ++i) materials.push_back(Material::Create("Skin"));
    renderer->SetSharedMaterials(materials);
    warrior._deathMaterial._skinnedMeshRenderers.emplace_back(renderer);
    return renderer;
  }
  static bool AllSlotsHold(const Engine::Renderer& renderer, const std::shared_ptr<Material>& material) {
    for (const auto& slot : renderer.SharedMaterials())
      if (slot != material) return false;
    return true;
  }
};

TEST_F(DeathTest, EverySlotOfEveryRendererTakesTheDeathMaterial) {
  SwordMan* warrior = MakeWarrior("Warrior", Side::Player, 10);
  std::vector<Engine::SkinnedMeshRenderer*> renderers;
  // The slot counts differ so that a swap of just the first slot, or one that resizes the list,
  // would show.
  for (size_t slots : {2u, 1u, 4u}) renderers.push_back(AddRenderer(*warrior, slots));
  // Renderers alone do not suffice; the change becomes possible once _dieMaterial is set as well.
  EXPECT_FALSE(warrior->_deathMaterial.IsMaterialAbleToChanged()) << "no death material yet";
  warrior->_deathMaterial._dieMaterial = Material::Create("Dead");
  ASSERT_TRUE(warrior->_deathMaterial.IsMaterialAbleToChanged());
  warrior->_deathMaterial.SetDieMaterial();
  const std::vector<size_t> expected{2, 1, 4};
  for (size_t i = 0; i < renderers.size(); ++i) {
    EXPECT_EQ(renderers[i]->SharedMaterials().size(), expected[i]);
    EXPECT_TRUE(AllSlotsHold(*renderers[i], warrior->_deathMaterial._dieMaterial));
  }
}

TEST_F(DeathTest, TheDeathRoutineAnnouncesThenStopsDressesWaitsSinksAndGoes) {
  SwordMan* warrior = MakeWarrior("Warrior", Side::Player, 10);
  warrior->_deathTime = 1.0f;
  warrior->transform().SetLocalScale({1, 2, 1});
  // The fixture leaves tree and agent off; they are switched on here so that finding them off
  // after the blow means something.
  warrior->_behaviorTree->SetEnabled(true);
  warrior->_navMeshAgent->SetEnabled(true);
  Engine::SkinnedMeshRenderer* renderer = AddRenderer(*warrior, 2);
  warrior->_deathMaterial._dieMaterial = Material::Create("Dead");
  Engine::Animator* animator = warrior->GetAnimator();
  bool stillUntouchedWhenAnnounced = false;
  // This handler runs inside the death, so it sees whether trigger, tree and materials are still
  // as in life when listeners are told.
  warrior->WarriorDied.Add([&](Vantor::Fight::Warrior*) {
    stillUntouchedWhenAnnounced = !animator->IsTriggerSet("Dead") && warrior->_behaviorTree->Enabled() &&
                                  !AllSlotsHold(*renderer, warrior->_deathMaterial._dieMaterial);
  });
  const Engine::Vector3 start = warrior->transform().Position();
  Engine::Ref<Engine::GameObject> object = &warrior->gameObject();
  const double died = Engine::Time::CurrentTime();

  warrior->TakeDamageWithAnimation(10);
  EXPECT_TRUE(stillUntouchedWhenAnnounced);
  EXPECT_TRUE(animator->IsTriggerSet("Dead"));
  EXPECT_FALSE(warrior->_behaviorTree->Enabled());
  EXPECT_FALSE(warrior->_navMeshAgent->Enabled());
  EXPECT_TRUE(AllSlotsHold(*renderer, warrior->_deathMaterial._dieMaterial));

  while (Engine::Time::CurrentTime() < died + 0.95) Step();
  EXPECT_FLOAT_EQ(warrior->transform().Position().y, start.y) << "lies still for the death time";
  while (Engine::Time::CurrentTime() < died + 1.95) Step();
  ASSERT_TRUE(object);
  // Sinking begins after 1 s at 2 units per second, the warrior's y scale, so about 1.9 is covered
  // here, clear of the 1.0 asked for.
  EXPECT_LT(warrior->transform().Position().y, start.y - 1.0f);
  while (Engine::Time::CurrentTime() < died + 2.1) Step();
  EXPECT_FALSE(object) << "gone twice the death time after dying";
  EXPECT_EQ(deaths.size(), 1u);
}

TEST_F(DeathTest, ASinkingWarriorEndsTheDeathTimeTimesItsHeightLower) {
  SwordMan* warrior = MakeWarrior("Warrior", Side::Player, 10);
  warrior->_deathTime = 1.0f;
  warrior->transform().SetLocalScale({1, 2, 1});
  const float startY = warrior->transform().Position().y;
  float lastY = startY;
  warrior->Die();
  Engine::Ref<Engine::GameObject> object = &warrior->gameObject();
  while (object) {
    // Read before each Step, because the warrior is gone after the last one. The reading can thus
    // fall a little short of the full drop of 1 s * 2 = 2, which the tolerance of 0.05 allows for.
    lastY = warrior->transform().Position().y;
    Step();
  }
  EXPECT_NEAR(lastY, startY - 2.0f, 0.05f);
}

TEST_F(DeathTest, ReactionsPlayTheirStateAfterAShortPause) {
  SwordMan* warrior = MakeWarrior("Warrior", Side::Player, 10);
  Engine::Animator* animator = warrior->GetAnimator();
  warrior->EnemyDied();
  EXPECT_TRUE(animator->GetCurrentStateInfo(0).IsName("Idle"));
  StepSeconds(0.07);
  EXPECT_TRUE(animator->GetCurrentStateInfo(0).IsName("Victory"));

  SwordMan* hit = MakeWarrior("Hit", Side::Enemy, 10);
  Engine::Animator* hitAnimator = hit->GetAnimator();
  hit->PlayTakeDamageAnim();
  EXPECT_FALSE(hitAnimator->IsInTransition(0));
  StepSeconds(0.055);
  // Both are accepted, since the blend into Attack may be under way or already over at this
  // moment.
  EXPECT_TRUE(hitAnimator->GetNextStateInfo(0).IsName("Attack") || hitAnimator->GetCurrentStateInfo(0).IsName("Attack"));

  StepSeconds(0.3);
  hit->PlayTakeDamageAnim();  // already attacking: the swing is not begun again
  StepSeconds(0.1);
  EXPECT_FALSE(hitAnimator->IsInTransition(0));
  // The state lasts 1 s, so normalized time equals seconds: a swing that carried on is past 0.3,
  // one begun again would be at about 0.1 at most.
  EXPECT_GT(hitAnimator->GetCurrentStateInfo(0).normalizedTime, 0.3f);
}

TEST_F(DeathTest, TheWarriorsSoundsPlayOrNoteAsTold) {
  Engine::GameObject* model = Make("Model");
  auto* player = model->AddComponent<Vantor::Fight::CollisionSoundPlayer>();
  player->_audioSource = model->AddComponent<Engine::AudioSource>();
  player->_audioSource->SetClip(std::make_shared<Engine::AudioClip>("Hit", 1, 44100, std::vector<float>(4410, 0.1f)));
  // The return value tells whether the component handles that event name: Attack is refused,
  // PlayCollsionSound starts the source.
  EXPECT_FALSE(player->OnAnimationEvent("Attack"));
  EXPECT_TRUE(player->OnAnimationEvent("PlayCollsionSound"));
  EXPECT_TRUE(player->_audioSource->IsPlaying());

  Engine::LogCapture log;
  // This component is given no audio source; its call is checked by the one line it logs.
  model->AddComponent<Vantor::Fight::WarriorAudioPlayer>()->PlayWarriorDamage(3);
  EXPECT_EQ(log.Count("_damageSound.Play()"), 1u);
}

}  // namespace
