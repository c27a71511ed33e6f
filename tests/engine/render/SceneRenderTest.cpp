#include <gtest/gtest.h>

#include <filesystem>

#include "engine/camera/Camera.h"
#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/graphics/MeshFactory.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/platform/WindowedHost.h"
#include "engine/render/RenderService.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/engine/render/RenderFixture.h"

namespace {

using Engine::Color;
using Engine::Vector2;
using namespace Engine::UI;

// The scenes drawn through the render service at the frame's render step.
class SceneRenderTest : public Testing::RenderFixture {
 protected:
  void SetUp() override {
    RenderFixture::SetUp();
    if (IsSkipped()) return;
    Engine::GameObject* eye = Make("Main Camera");
    camera = eye->AddComponent<Engine::Camera>();
    camera->SetMain(true);
    camera->SetBackgroundColor(Background);
    canvas = Make("Canvas")->AddComponent<Canvas>();
    runtime->Service<Engine::Render::RenderService>().Attach(*context);
  }
  void TearDown() override {
    if (runtime) runtime->Service<Engine::Render::RenderService>().Detach();
    RenderFixture::TearDown();
  }

  template <class T>
  T* MakeElement(const char* name, Vector2 position, Vector2 size) {
    Engine::GameObject* object = Make(name, &canvas->transform());
    RectTransform& rect = RectTransform::Of(*object);
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
    return object->AddComponent<T>();
  }

  Engine::Platform::FramePixels RenderFrame() {
    Step();
    return Engine::Platform::ScreenCapture::Read(Width, Height);
  }

  static constexpr Color Background{0.2f, 0.25f, 0.3f};
  Engine::Camera* camera = nullptr;
  Canvas* canvas = nullptr;
};

TEST_F(SceneRenderTest, MeshRenderersAppearWhereTheMainCameraSeesThem) {
  camera->transform().SetPosition({0, 10, -8});
  camera->transform().LookAt(Engine::Vector3::Zero());
  const auto box = Engine::MeshFactory::Box();
  const Engine::Vector3 places[] = {{-2, 0.5f, 0}, {2, 0.5f, 2}};
  for (Engine::Vector3 place : places) {
    Engine::GameObject* figure = Make("Figure");
    figure->transform().SetPosition(place);
    auto* renderer = figure->AddComponent<Engine::MeshRenderer>();
    renderer->SetSharedMesh(box);
    renderer->SetSharedMaterial(Engine::Material::Create("Red", Color(0.9f, 0.15f, 0.1f)));
  }
  const auto frame = RenderFrame();
  for (Engine::Vector3 place : places) {
    const Engine::Vector3 screen = camera->WorldToScreenPoint(place);
    const Color pixel = frame.At(static_cast<int>(screen.x), static_cast<int>(screen.y));
    EXPECT_GT(pixel.r, pixel.g + 0.3f) << place;
  }
  EXPECT_FALSE(DiffersFrom(frame.At(5, Height - 5), Background));
}

TEST_F(SceneRenderTest, FilledImageDrawsOnlyItsShareAndGroupAlphaFadesIt) {
  Image* timer = MakeElement<Image>("Timer", {0, 0}, {200, 200});
  timer->SetColor(Color(0.1f, 0.9f, 0.1f));
  timer->SetType(ImageType::Filled);
  timer->SetFillMethod(FillMethod::Radial360);
  timer->SetFillAmount(0.5f);  // the right half, clockwise from the top
  auto frame = RenderFrame();
  const int cx = Width / 2, cy = Height / 2;
  EXPECT_GT(frame.At(cx + 50, cy).g, 0.8f);
  EXPECT_FALSE(DiffersFrom(frame.At(cx - 50, cy), Background));

  timer->gameObject().AddComponent<CanvasGroup>()->SetAlpha(0.5f);
  frame = RenderFrame();
  const Color faded = frame.At(cx + 50, cy);
  EXPECT_NEAR(faded.g, (0.9f + Background.g) / 2, 0.05f);
}

TEST_F(SceneRenderTest, CyrillicLabelInksItsRectangle) {
  Text* label = MakeElement<Text>("Label", {0, 200}, {400, 100});
  label->SetText("Уровень 3");
  label->SetFontSize(48);
  label->SetAlignment(TextAnchor::MiddleCenter);
  const auto frame = RenderFrame();
  int ink = 0;
  for (int y = Height / 2 + 150; y < Height / 2 + 250; ++y)
    for (int x = Width / 2 - 200; x < Width / 2 + 200; ++x) ink += DiffersFrom(frame.At(x, y), Background) ? 1 : 0;
  EXPECT_GT(ink, 800);
  EXPECT_FALSE(DiffersFrom(frame.At(Width / 2, Height / 2), Background));
}

// The offscreen host over a small scene: a camera and a red badge.
class WindowedHostTest : public Testing::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    Engine::GameObject* eye = Make("Main Camera");
    eye->AddComponent<Engine::Camera>()->SetMain(true);
    Image* badge = Engine::UI::RectTransform::Of(*Make("Badge", &Make("Canvas")->AddComponent<Canvas>()->transform()))
                       .gameObject()
                       .AddComponent<Image>();
    badge->SetColor(Color(0.9f, 0.2f, 0.2f));
    options.offscreen = true;
    options.screenshotPath = data.File("shots/start.png");
  }

  // The host over `options`, or nothing (the test marked skipped) where offscreen GL is missing.
  std::unique_ptr<Engine::Platform::WindowedHost> MakeHost() {
    try {
      return std::make_unique<Engine::Platform::WindowedHost>(*runtime, options);
    } catch (const Engine::Platform::GraphicsUnavailableError& error) {
      [&error] { GTEST_SKIP() << "No offscreen GL here (EGL surfaceless platform): " << error.what(); }();
      return nullptr;
    }
  }

  Engine::Platform::HostOptions options;
};

TEST_F(WindowedHostTest, OffscreenScreenshotIsTakenAtItsTimeAndQuits) {
  options.screenshotSeconds = 0.25;
  auto host = MakeHost();
  if (!host) return;
  EXPECT_EQ(host->Run(), 0);
  EXPECT_TRUE(runtime->HasQuit());
  EXPECT_NEAR(runtime->TimeData().unscaledTime, 0.25, 1.0 / 60);
  ASSERT_TRUE(std::filesystem::exists(options.screenshotPath));
  EXPECT_GT(std::filesystem::file_size(options.screenshotPath), 1000u);
}

TEST_F(WindowedHostTest, OffscreenScreenshotCanBeTimedInFrames) {
  options.screenshotSeconds = 100;  // the frames decide
  options.screenshotFrames = 5;
  auto host = MakeHost();
  if (!host) return;
  EXPECT_EQ(host->Run(), 0);
  EXPECT_EQ(runtime->TimeData().frameCount, 5u);
  EXPECT_TRUE(std::filesystem::exists(options.screenshotPath));
}

TEST_F(WindowedHostTest, AGameThatQuitsBeforeItsScreenshotSaysSoAndFails) {
  options.screenshotFrames = 10;
  runtime->Hooks().input.push_back([this] {
    if (runtime->TimeData().frameCount == 3) Engine::Application::Quit();
  });
  auto host = MakeHost();
  if (!host) return;
  Engine::LogCapture log;
  EXPECT_EQ(host->Run(), Engine::Platform::WindowedHost::ScreenshotMissedExitCode);
  EXPECT_TRUE(log.Contains("The game quit before its screenshot was due: " + options.screenshotPath));
  EXPECT_FALSE(std::filesystem::exists(options.screenshotPath));
}

}  // namespace
