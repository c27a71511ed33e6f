#include "content/scenes/FightArena.h"

#include <array>

#include "content/templates/ModelParts.h"
#include "engine/camera/Camera.h"
#include "engine/core/Runtime.h"
#include "engine/graphics/MeshFactory.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Layers.h"

namespace Content::Scenes::FightArena {
namespace {

using Engine::Color;
using Engine::MeshFactory;
using Engine::Vector3;
using Templates::Part;

Engine::Runtime& Runtime() { return Engine::Runtime::Current(); }

void BuildCamera() {
  Engine::GameObject* object = Runtime().CreateObject("Main Camera");
  auto* camera = object->AddComponent<Engine::Camera>();
  camera->SetMain(true);
  camera->SetFieldOfView(52);
  camera->SetClipPlanes(0.3f, 200);
  camera->SetBackgroundColor(Color::FromHex("#9CCFEA"));
  // From behind the player's edge, high enough that the castle's towers and
  // the whole deployment strip fit a portrait screen.
  object->transform().SetPosition({0, 27, PlayerEdge - 10});
  object->transform().SetEulerAngles({47, 0, 0});
}

// Walkable for the warriors everywhere; the rays of deployment hit the field
// beyond the strip on the default layer, which takes no deployment.
void BuildField() {
  Engine::GameObject* field = Runtime().CreateObject("Field");
  auto* surface = field->AddComponent<Engine::NavMeshSurface>();
  field->transform().SetPosition({0, -0.5f, 0});
  surface->SetSize({Width, 1, Length});
  const float farDepth = Length - DeployDepth;
  Engine::GameObject* far = Runtime().CreateObject("Battlefield", &field->transform());
  far->transform().SetLocalPosition({0, 0, PlayerEdge + DeployDepth + farDepth / 2});
  far->AddComponent<Engine::BoxCollider>()->SetSize({Width, 1, farDepth});
  Part(far->transform(), "Earth", MeshFactory::Box({Width, 1, farDepth}), Color::FromHex("#B89B6A"), {});
  // Worn paths leading from the strip to the castle gate.
  for (float x : {-5.0f, 0.0f, 5.0f})
    Part(far->transform(), "Path", MeshFactory::Box({2.2f, 0.02f, farDepth}), Color::FromHex("#A5885A"),
         {{x, 0.51f, 0}});
  // The lawn round the field, out to the horizon.
  Part(field->transform(), "Lawn", MeshFactory::Plane({160, 160}), Color::FromHex("#6FA35A"), {{0, 0.49f, 0}});
}

Vantor::Fight::Ground* BuildDeployStrip() {
  Engine::Layers::SetName(DeployLayer, "DeployGround");
  Engine::GameObject* strip = Runtime().CreateObject("DeployGround");
  strip->SetLayer(DeployLayer);
  strip->transform().SetPosition({0, -0.5f, PlayerEdge + DeployDepth / 2});
  strip->AddComponent<Engine::BoxCollider>()->SetSize({Width, 1, DeployDepth});
  Part(strip->transform(), "Grass", MeshFactory::Box({Width, 1.02f, DeployDepth}), Color::FromHex("#7CC35B"), {});
  // A bright edge marks where the strip ends.
  Part(strip->transform(), "Edge", MeshFactory::Box({Width, 1.04f, 0.35f}), Color::FromHex("#B6F07C"),
       {{0, 0, DeployDepth / 2}});
  return strip->AddComponent<Vantor::Fight::Ground>();
}

void Tree(Engine::Transform& parent, Vector3 at, float size) {
  Engine::GameObject* tree = Runtime().CreateObject("Tree", &parent);
  tree->transform().SetLocalPosition(at);
  Part(tree->transform(), "Trunk", MeshFactory::Cylinder(0.25f * size, 1.4f * size, 8), Color::FromHex("#7A5230"),
       {{0, 0.7f * size, 0}});
  Part(tree->transform(), "Crown", MeshFactory::Cone(1.2f * size, 2.6f * size, 10), Color::FromHex("#2F7D3A"),
       {{0, 1.3f * size, 0}});
  Part(tree->transform(), "Top", MeshFactory::Cone(0.85f * size, 1.8f * size, 10), Color::FromHex("#3C9447"),
       {{0, 2.6f * size, 0}});
}

void Rock(Engine::Transform& parent, Vector3 at, float size) {
  Part(parent, "Rock", MeshFactory::Sphere(0.6f * size, 8, 5), Color::FromHex("#8C8C84"),
       {at + Vector3{0, 0.15f * size, 0}, {10, 30 * size, 0}, {1.2f, 0.7f, 1}});
}

// Woods along both long sides and behind the castle, a fence, and rocks by the field's edges.
void BuildScenery() {
  Engine::GameObject* scenery = Runtime().CreateObject("Scenery");
  Engine::Transform& root = scenery->transform();
  const float side = Width / 2 + 2.2f;
  for (int row = 0; row < 9; ++row) {
    const float z = PlayerEdge + 2.0f + static_cast<float>(row) * 4.6f;
    const float size = 1.0f + 0.18f * static_cast<float>(row % 3);
    Tree(root, {-side, 0, z}, size);
    Tree(root, {side, 0, z + 2.3f}, size);
    Tree(root, {-side - 3.2f, 0, z + 1.5f}, size * 1.15f);
    Tree(root, {side + 3.2f, 0, z - 0.8f}, size * 1.15f);
  }
  for (int column = 0; column < 7; ++column) {
    const float x = -15.0f + 5.0f * static_cast<float>(column);
    Tree(root, {x, 0, -PlayerEdge + 4.0f + static_cast<float>(column % 2) * 2.0f}, 1.4f);
  }
  // Just outside the field, so that none lies where the warriors walk or are deployed.
  const std::array<Vector3, 6> rocks{{{-12.9f, 0, -4}, {12.8f, 0, 2}, {-13.1f, 0, 9}, {13.0f, 0, 14}, {-12.8f, 0, 17},
                                      {13.1f, 0, -12}}};
  for (size_t i = 0; i < rocks.size(); ++i) Rock(root, rocks[i], 0.8f + 0.3f * static_cast<float>(i % 3));
  for (float x = -Width / 2; x <= Width / 2 + 0.01f; x += 2.0f)
    Part(root, "FencePost", MeshFactory::Box({0.18f, 0.7f, 0.18f}), Color::FromHex("#8B6B4A"),
         {{x, 0.35f, PlayerEdge - 0.4f}});
  Part(root, "FenceRail", MeshFactory::Box({Width, 0.1f, 0.1f}), Color::FromHex("#A07D55"),
       {{0, 0.55f, PlayerEdge - 0.4f}});
}

}  // namespace

Arena Build() {
  BuildCamera();
  BuildField();
  Vantor::Fight::Ground* ground = BuildDeployStrip();
  BuildScenery();
  Engine::GameObject* spawnPoint = Runtime().CreateObject("CastleSpawnPoint");
  spawnPoint->transform().SetPosition(CastlePoint);
  return {ground, spawnPoint};
}

}  // namespace Content::Scenes::FightArena
