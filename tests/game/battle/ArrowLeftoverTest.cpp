/*
 * Checks that a broken arrow fades out on material instances of its own and is removed when its
 * life time ends. SetUp builds the object inactive, with its pieces and renderers wired to the
 * colour setter; the test activates it and then steps time past the fade, up to just before the
 * end of its life, and beyond.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/graphics/Material.h"
#include "engine/graphics/MeshRenderer.h"
#include "game/battle/BrokenArrow.h"
#include "tests/game/GameFixture.h"

namespace {

using Engine::Color;

constexpr Color Wood{0.6f, 0.4f, 0.2f, 1};
// The same colour with alpha 0, so the fade changes nothing but the opacity.
constexpr Color Faded{0.6f, 0.4f, 0.2f, 0};
constexpr float FadeTime = 0.5f;
constexpr float LifeTime = 2;

class ArrowLeftoverTest : public Testing::GameFixture {
 protected:
  // A broken arrow of two pieces, the shaft with two material slots and the
  // head with one; every slot holds the same shared material.
  void SetUp() override {
    GameFixture::SetUp();
    leftover = Make("BrokenArrow");
    // Inactive while it is put together, so that the fields below are set before the test
    // activates it.
    leftover->SetActive(false);
    auto* broken = leftover->AddComponent<Vantor::Fight::BrokenArrow>();
    broken->_lifeTime = LifeTime;
    broken->_setterColor._targetColor = Faded;
    broken->_setterColor._duration = FadeTime;
    for (int slots : {2, 1}) {
      Engine::GameObject* piece = Make("Piece", &leftover->transform());
      broken->_arrowSegments.emplace_back(piece->AddComponent<Vantor::Fight::ArrowSegment>());
      auto* renderer = piece->AddComponent<Engine::MeshRenderer>();
      renderer->SetSharedMaterials(Engine::Renderer::MaterialList(static_cast<size_t>(slots), shared));
      broken->_setterColor._meshRenderers.emplace_back(renderer);
      renderers.push_back(renderer);
    }
  }

  std::shared_ptr<Engine::Material> shared = Engine::Material::Create("Wood", Wood);
  Engine::GameObject* leftover = nullptr;
  std::vector<Engine::MeshRenderer*> renderers;
};

TEST_F(ArrowLeftoverTest, FadesItsOwnMaterialsAndGoesAfterItsLifeTime) {
  Engine::Ref<Engine::GameObject> object = leftover;
  leftover->SetActive(true);
  StepSeconds(FadeTime + FrameTime);
  ASSERT_TRUE(object) << "it outlives its fade";
  for (Engine::MeshRenderer* renderer : renderers)
    for (const auto& material : renderer->SharedMaterials()) {
      EXPECT_NE(material, shared) << "each piece fades its own instances";
      EXPECT_EQ(material->Color(), Faded);
    }
  EXPECT_EQ(shared->Color(), Wood) << "the template's material is left as it was";

  // Adds up to LifeTime minus one frame since activation, so the object must still be there. The
  // two frames after that bring it to one frame past its life time.
  StepSeconds(LifeTime - FadeTime - 2 * FrameTime);
  EXPECT_TRUE(object);
  StepSeconds(2 * FrameTime);
  EXPECT_FALSE(object);
}

}  // namespace
