/*
 * Checks the camera's conversions between world and screen against each other, then the rule that
 * picks the main camera. The conversion tests run once in perspective and once in orthographic
 * projection: a world point goes to the screen and must come back through a ray, through the
 * inverse conversion and through the renderer's matrices. The main camera tests switch, mark and
 * destroy cameras and ask again after each change, with no frame stepped in between.
 */
#include <gtest/gtest.h>

#include "engine/camera/Camera.h"
#include "engine/core/Screen.h"
#include "tests/support/EngineFixture.h"

namespace {
using Engine::Camera;
using Engine::GameObject;
using Engine::Vector3;

constexpr float Tolerance = 1e-3f;

void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = Tolerance) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

class CameraTest : public Testing::EngineFixture, public ::testing::WithParamInterface<bool> {
 protected:
  // The camera stands off the origin and is turned about two axes, so a swapped axis or a wrong
  // sign in a conversion changes the results.
  Camera* MakeCamera(bool orthographic) {
    Engine::GameObject* object = Make("Camera");
    object->transform().SetPosition({2, 12, -9});
    object->transform().SetEulerAngles({50, 20, 0});
    auto* camera = object->AddComponent<Camera>();
    camera->SetOrthographic(orthographic);
    camera->SetFieldOfView(45);
    return camera;
  }
};

// These points must lie in front of the camera made above, since a ray starting at the camera
// cannot reach one behind it.
const Vector3 WorldPoints[] = {{0, 0, 0}, {3, 1, 4}, {-5, 0, 8}, {1.5f, 2, -1}};

TEST_P(CameraTest, ARayThroughAPointsScreenPositionPassesThroughThePoint) {
  Camera* camera = MakeCamera(GetParam());
  for (const Vector3& point : WorldPoints) {
    const Vector3 screen = camera->WorldToScreenPoint(point);
    ASSERT_GT(screen.z, 0) << "in front of the camera";
    const Engine::Ray ray = camera->ScreenPointToRay(screen);
    // The dot product is the distance along the ray to the spot nearest the point, provided the
    // direction has unit length. If the ray passes through the point, that spot is the point
    // itself.
    const float along = Vector3::Dot(point - ray.origin, ray.direction);
    EXPECT_GT(along, 0);
    // The round trip through screen coordinates gathers float error, hence a tolerance ten times
    // wider than the default.
    ExpectNear(ray.GetPoint(along), point, 1e-2f);
    ExpectNear(camera->ScreenToWorldPoint(screen), point, 1e-2f);
  }
}

TEST_P(CameraTest, TheRenderersMatricesPutPointsWhereWorldToScreenSays) {
  Camera* camera = MakeCamera(GetParam());
  // The view matrix applies first, so it stands on the right of the product.
  const Engine::Matrix4x4 viewProjection = camera->ProjectionMatrix() * camera->ViewMatrix();
  for (const Vector3& point : WorldPoints) {
    const Vector3 ndc = viewProjection.MultiplyPoint(point);
    const Vector3 screen = camera->WorldToScreenPoint(point);
    // Normalised coordinates run from -1 to 1 and are mapped to pixels: on a screen 1080 wide, x =
    // 0 gives (0 + 1) * 0.5 * 1080 = 540. Half a pixel of difference is allowed.
    EXPECT_NEAR((ndc.x + 1) * 0.5f * Engine::Screen::Width(), screen.x, 0.5f);
    EXPECT_NEAR((ndc.y + 1) * 0.5f * Engine::Screen::Height(), screen.y, 0.5f);
    // A depth outside -1 to 1 would be clipped by a renderer using these matrices.
    EXPECT_GT(ndc.z, -1);
    EXPECT_LT(ndc.z, 1);
  }
}

INSTANTIATE_TEST_SUITE_P(Projections, CameraTest, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& test) { return test.param ? "Orthographic" : "Perspective"; });

class CameraMainTest : public Testing::EngineFixture {};

TEST_F(CameraMainTest, TheScreenCentreLooksAlongForwardAndTopIsUp) {
  auto* camera = Make("Camera")->AddComponent<Camera>();
  const float w = static_cast<float>(Engine::Screen::Width()), h = static_cast<float>(Engine::Screen::Height());
  ExpectNear(camera->ScreenPointToRay({w / 2, h / 2, 0}).direction, Vector3::Forward());
  // Screen y grows upwards, so y = h is the top edge.
  EXPECT_GT(camera->ScreenPointToRay({w / 2, h, 0}).direction.y, 0);
  EXPECT_GT(camera->ScreenPointToRay({w, h / 2, 0}).direction.x, 0);
  EXPECT_NEAR(camera->Aspect(), 1080.0f / 1920.0f, 1e-6f);
}

TEST_F(CameraMainTest, MainIsTheFirstEnabledMarkedCameraOnAnActiveObject) {
  EXPECT_EQ(Camera::Main(), nullptr);
  auto* unmarked = Make("Unmarked")->AddComponent<Camera>();
  auto* inactive = Make("Inactive")->AddComponent<Camera>();
  auto* disabled = Make("Disabled")->AddComponent<Camera>();
  auto* main = Make("Main")->AddComponent<Camera>();
  // The unmarked camera stays out of this loop: it is first in the scene and enabled, so finding
  // another one shows that the mark is required.
  for (Camera* camera : {inactive, disabled, main}) camera->SetMain(true);
  inactive->gameObject().SetActive(false);
  disabled->SetEnabled(false);
  EXPECT_EQ(Camera::Main(), main);
  unmarked->SetMain(true);
  // Once marked, it wins by its place in the scene, although the other camera was marked earlier.
  EXPECT_EQ(Camera::Main(), unmarked);
}

// The cameras are looked up in a list of their own: the order they were made
// in must not decide which one is first.
TEST_F(CameraMainTest, AmongSeveralTheFirstInTheScenesWinsWhateverOrderTheyWereMadeIn) {
  GameObject* first = Make("First");
  GameObject* second = Make("Second");
  GameObject* child = Make("Child", &first->transform());
  // Cameras are added in the order second, child, first, while the scene order is first, child,
  // second.
  auto* onSecond = second->AddComponent<Camera>();
  auto* onChild = child->AddComponent<Camera>();
  auto* onFirst = first->AddComponent<Camera>();
  for (Camera* camera : {onSecond, onChild, onFirst}) camera->SetMain(true);
  EXPECT_EQ(Camera::Main(), onFirst) << "an object's own components come before its children's";
  // Switching off the component leaves its object active, so the child's camera can still be
  // found.
  onFirst->SetEnabled(false);
  EXPECT_EQ(Camera::Main(), onChild) << "a child of the first root comes before the second root";
  runtime->Destroy(first);
  EXPECT_EQ(Camera::Main(), onSecond) << "a destroyed root is not searched even before it goes";
  GameObject* survivor = Make("Survivor");
  runtime->DontDestroyOnLoad(survivor);
  auto* onSurvivor = survivor->AddComponent<Camera>();
  onSurvivor->SetMain(true);
  EXPECT_EQ(Camera::Main(), onSurvivor) << "survivors are searched first";
}

}  // namespace
