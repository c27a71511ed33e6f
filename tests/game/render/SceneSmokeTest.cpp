// The game's own scenes drawn offscreen: each frame shows something, and the
// board's cells appear where the camera should see them.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "content/GameContent.h"
#include "engine/camera/Camera.h"
#include "engine/core/Screen.h"
#include "engine/platform/OffscreenContext.h"
#include "engine/platform/ScreenCapture.h"
#include "engine/render/RenderService.h"
#include "game/board/Cell.h"
#include "game/board/CellsField.h"
#include "tests/game/GameFixture.h"

namespace {

constexpr int Width = 540;
constexpr int Height = 960;

// One channel more than 0.05 apart is enough, and alpha is not compared. A red of 0.50 against
// 0.54 counts as the same colour, 0.50 against 0.56 as a different one.
bool Differs(Engine::Color a, Engine::Color b) {
  constexpr float Tolerance = 0.05f;
  return std::fabs(a.r - b.r) > Tolerance || std::fabs(a.g - b.g) > Tolerance || std::fabs(a.b - b.b) > Tolerance;
}

class SceneSmokeTest : public Testing::GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    Engine::Screen::SetSize(Width, Height);
    try {
      context = std::make_unique<Engine::Platform::OffscreenContext>(Width, Height);
    } catch (const std::exception& error) {
      // GTEST_SKIP returns from SetUp, so nothing is registered or attached without a context.
      // TearDown still runs after a skip.
      GTEST_SKIP() << "No offscreen GL here (EGL surfaceless platform): " << error.what();
    }
    Content::RegisterAll(*runtime);
    runtime->Service<Engine::Render::RenderService>().Attach(*context);
  }
  void TearDown() override {
    // The service is detached while both runtime and context exist. The runtime then goes before
    // the context it was drawing to, and after a skipped SetUp the context is null.
    if (runtime && context) runtime->Service<Engine::Render::RenderService>().Detach();
    runtime.reset();
    context.reset();
  }

  Engine::Platform::FramePixels Open(const char* scene) {
    runtime->Scenes().LoadScene(scene);
    Step(3);
    return Engine::Platform::ScreenCapture::Read(Width, Height);
  }

  // The share of pixels that differ from the top-left corner's colour.
  static double Variety(const Engine::Platform::FramePixels& frame) {
    const Engine::Color corner = frame.At(2, Height - 3);
    int different = 0, total = 0;
    // Every eighth pixel both ways gives 68 columns by 120 rows, or 8160 samples. A share above
    // 0.005 therefore needs at least 41 differing samples, and one above 0.05 at least 409.
    for (int y = 0; y < Height; y += 8)
      for (int x = 0; x < Width; x += 8, ++total) different += Differs(frame.At(x, y), corner) ? 1 : 0;
    return static_cast<double>(different) / total;
  }

  std::unique_ptr<Engine::Platform::OffscreenContext> context;
};

TEST_F(SceneSmokeTest, TheStartSceneIsNotBlank) {
  const auto frame = Open("StartScene");
  EXPECT_GT(Variety(frame), 0.005);
}

TEST_F(SceneSmokeTest, TheBoardsCellsAppearWhereTheCameraSeesThem) {
  const auto frame = Open("MergeScene");
  EXPECT_GT(Variety(frame), 0.05);
  auto* field = runtime->FindObjectOfType<Vantor::Merge::CellsField>();
  ASSERT_NE(field, nullptr);
  Engine::Camera* camera = Engine::Camera::Main();
  ASSERT_NE(camera, nullptr);
  ASSERT_FALSE(field->Cells().empty());
  for (const auto& cell : field->Cells()) {
    const Engine::Vector3 screen = camera->WorldToScreenPoint(cell->CentralPoint());
    ASSERT_GT(screen.z, 0) << cell->gameObject().Name() << " is behind the camera";
    // This has to be an ASSERT, because the pixel read below needs coordinates inside the frame.
    // With x below 540, the cast gives at most column 539.
    ASSERT_TRUE(screen.x >= 0 && screen.x < Width && screen.y >= 0 && screen.y < Height)
        << cell->gameObject().Name() << " is off screen at " << screen;
    const Engine::Color pixel = frame.At(static_cast<int>(screen.x), static_cast<int>(screen.y));
    // Only a difference from the background is required, so whatever is drawn over the cell's
    // centre satisfies this as well.
    EXPECT_TRUE(Differs(pixel, camera->BackgroundColor()))
        << cell->gameObject().Name() << " is not drawn where the camera sees it";
  }
}

}  // namespace
