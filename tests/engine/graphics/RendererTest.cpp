/*
 * Checks which material a renderer ends up using and what the scene lists for drawing. Several
 * renderers can hold the same shared material; asking for Material or Materials puts a private
 * copy in the slot, and the shared getters return that copy from then on. The last test builds a
 * small hierarchy, reads the draw list from RenderScene::Meshes, changes the objects and reads it
 * again.
 */
#include <gtest/gtest.h>

#include "engine/graphics/MeshFactory.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/RenderScene.h"
#include "engine/graphics/SkinnedMeshRenderer.h"
#include "tests/support/EngineFixture.h"

namespace {

using Engine::Color;
using Engine::Material;
using Engine::MeshRenderer;
using Engine::SkinnedMeshRenderer;

class RendererTest : public Testing::EngineFixture {
 protected:
  // GoogleTest builds a new fixture for each test, so recolouring a material in one test cannot
  // reach the next.
  std::shared_ptr<Material> blue = Material::Create("Blue", {0, 0, 1, 1});
  std::shared_ptr<Material> red = Material::Create("Red", {1, 0, 0, 1});
};

TEST_F(RendererTest, OwnMaterialIsACopyMadeOnce) {
  auto* first = Make("A")->AddComponent<MeshRenderer>();
  auto* second = Make("B")->AddComponent<MeshRenderer>();
  first->SetSharedMaterial(blue);
  second->SetSharedMaterial(blue);

  auto own = first->Material();
  own->SetColor(Color::Green());
  EXPECT_EQ(first->Material(), own);  // the same copy from then on
  EXPECT_EQ(first->SharedMaterial(), own);
  EXPECT_EQ(own->Name(), "Blue (Instance)");
  // The green went to the copy alone: the original keeps its colour, and the second renderer still
  // points to it.
  EXPECT_EQ(blue->Color(), Color(0, 0, 1, 1));
  EXPECT_EQ(second->SharedMaterial(), blue);
  // With no material set there is nothing to copy, so the answer is null and not a new default
  // material.
  EXPECT_EQ(Make("C")->AddComponent<MeshRenderer>()->Material(), nullptr);
}

TEST_F(RendererTest, MaterialsCopiesEverySlotOnceAndNewSlotsAreSharedAgain) {
  auto* body = Make("Body")->AddComponent<SkinnedMeshRenderer>();
  body->SetSharedMaterials({blue, red, blue});
  const auto own = body->Materials();
  ASSERT_EQ(own.size(), 3u);
  EXPECT_NE(own[0], blue);
  // Slots 0 and 2 share blue but get separate copies, so recolouring one leaves the other as it
  // was.
  EXPECT_NE(own[0], own[2]);  // each slot its own copy
  // The lists compare by pointer, so a second round of copying would fail here even with equal
  // colours.
  EXPECT_EQ(body->Materials(), own);
  for (const auto& material : own) material->SetColor(Color::Clear());
  EXPECT_EQ(red->Color(), Color(1, 0, 0, 1));

  // A death material swap keeps the slot count; asking for an own copy then copies the new material.
  auto death = Material::Create("Death", Color::Gray());
  body->SetSharedMaterials(Engine::Renderer::MaterialList(body->SharedMaterials().size(), death));
  EXPECT_EQ(body->SharedMaterials(), Engine::Renderer::MaterialList(3, death));
  EXPECT_EQ(body->Material()->Name(), "Death (Instance)");
  // Material() copies the first slot alone; the others still hold the shared death material.
  EXPECT_EQ(body->SharedMaterials()[1], death);
}

TEST_F(RendererTest, RenderSceneListsEnabledRenderersOfActiveObjectsPerSubMesh) {
  auto box = Engine::MeshFactory::Box();
  auto* parent = Make("Parent");
  parent->transform().SetPosition({1, 2, 3});
  auto* child = Make("Child", &parent->transform());
  child->transform().SetLocalPosition({0, 1, 0});
  auto* drawn = child->AddComponent<MeshRenderer>();
  drawn->SetSharedMesh(box);
  drawn->SetSharedMaterials({blue, red});  // the box has one sub-mesh: the second slot draws nothing

  // The next three renderers must stay out of the list, each for its own reason: a disabled
  // component, an inactive object and a missing mesh.
  auto* disabled = Make("Disabled")->AddComponent<MeshRenderer>();
  disabled->SetSharedMesh(box);
  disabled->SetSharedMaterial(blue);
  disabled->SetEnabled(false);
  auto* hidden = Make("Hidden")->AddComponent<SkinnedMeshRenderer>();
  hidden->SetSharedMesh(box);
  hidden->SetSharedMaterial(red);
  hidden->gameObject().SetActive(false);
  Make("NoMesh")->AddComponent<MeshRenderer>()->SetSharedMaterial(blue);

  auto draws = Engine::RenderScene::Meshes(*runtime);
  ASSERT_EQ(draws.size(), 1u);
  EXPECT_EQ(draws[0].renderer, drawn);
  EXPECT_EQ(draws[0].material, blue.get());
  EXPECT_EQ(draws[0].mesh, box.get());
  // The parent's (1, 2, 3) plus the child's local (0, 1, 0) gives (1, 3, 3), so the matrix has to
  // include the parent's transform.
  EXPECT_EQ(draws[0].localToWorld.MultiplyPoint3x4(Engine::Vector3::Zero()), Engine::Vector3(1, 3, 3));

  hidden->gameObject().SetActive(true);
  // Puts a private copy in the first slot, so the list must be fetched again: the new one has to
  // show the white copy in place of blue.
  drawn->Material()->SetColor(Color::White());
  draws = Engine::RenderScene::Meshes(*runtime);
  ASSERT_EQ(draws.size(), 2u);
  EXPECT_EQ(draws[0].material->Color(), Color::White());
  EXPECT_EQ(draws[1].renderer, hidden);
}

}  // namespace
