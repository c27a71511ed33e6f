/*
 * Drives colour and fade tweens on materials by stepping frames, then reads the material back to
 * see how far each tween has got. A tween is started on behalf of an owner object, and its life is
 * tied to that owner rather than to the material it changes.
 */
#include <gtest/gtest.h>

#include "engine/core/Exceptions.h"
#include "engine/graphics/Material.h"
#include "engine/tween/Tween.h"
#include "engine/tweengraphics/MaterialTweens.h"
#include "tests/support/EngineFixture.h"

namespace {

using Engine::Ease;
using Engine::MaterialTweens;

class MaterialTweensTest : public Testing::EngineFixture {};

TEST_F(MaterialTweensTest, ColourAndFadeMoveTheMaterialOverTime) {
  auto* owner = Make("BrokenArrow");
  auto tinted = Engine::Material::Create("Wood", Engine::Color::White());
  auto faded = Engine::Material::Create("Tip", Engine::Color::Red());
  MaterialTweens::Color(*owner, tinted, Engine::Color::Black(), 0.2f).SetEase(Ease::Linear);
  MaterialTweens::Fade(*owner, faded, 0.0f, 0.2f).SetEase(Ease::Linear);
  // Six frames last 0.1 s, half of the 0.2 s duration, so linear easing puts white to black at
  // 0.5.
  Step(6);
  EXPECT_NEAR(tinted->Color().r, 0.5f, 1e-4);
  EXPECT_NEAR(faded->Color().a, 0.5f, 1e-4);
  EXPECT_FLOAT_EQ(faded->Color().r, 1.0f);
  Step(6);
  EXPECT_EQ(tinted->Color(), Engine::Color::Black());
}

TEST_F(MaterialTweensTest, StopsWithItsOwnerAndRefusesNoMaterial) {
  auto* owner = Make("Owner");
  auto material = Engine::Material::Create("M");
  Engine::Tween fade = MaterialTweens::Fade(*owner, material, 0.0f, 1.0f);
  runtime->Destroy(owner);
  Step(1);  // the owner still answers for the rest of the frame it was destroyed in
  // Sampled after the owner's last frame, so a tween still running through the ten further steps
  // would move alpha away from it.
  const float reached = material->Color().a;
  Step(10);
  EXPECT_FALSE(fade.IsActive());
  EXPECT_FLOAT_EQ(material->Color().a, reached);
  EXPECT_THROW(MaterialTweens::Color(*Make(), nullptr, Engine::Color::Black(), 1), Engine::NullReferenceException);
}

}  // namespace
