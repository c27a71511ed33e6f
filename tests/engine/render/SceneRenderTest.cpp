/*
 * Runs scenes of game objects through engine frames and checks what reaches the screen, the draw
 * list and the screenshot file. The first fixture attaches the render service to an offscreen
 * context, so that stepping the runtime draws and the pixels can be read straight after. On top of
 * it, one group compares a mixed scene with stored hashes and a draw call count, and another
 * checks when an unchanged frame is not drawn again. The last group lets the windowed host run the
 * loop itself and looks at its exit code, its timing and its file.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

#include "engine/camera/Camera.h"
#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/graphics/MeshFactory.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/ParticleEffect.h"
#include "engine/platform/WindowedHost.h"
#include "engine/render/DrawList.h"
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
    // Without a context there is nothing to attach, and the dereference below would be of a null
    // pointer.
    if (IsSkipped()) return;
    Engine::GameObject* eye = Make("Main Camera");
    camera = eye->AddComponent<Engine::Camera>();
    camera->SetMain(true);
    camera->SetBackgroundColor(Background);
    canvas = Make("Canvas")->AddComponent<Canvas>();
    runtime->Service<Engine::Render::RenderService>().Attach(*context);
  }
  void TearDown() override {
    // The service lets go before the base class destroys the context it was attached to. This also
    // runs after a skipped set-up, where Attach was not reached.
    if (runtime) runtime->Service<Engine::Render::RenderService>().Detach();
    RenderFixture::TearDown();
  }

  template <class T>
  T* MakeElement(const char* name, Vector2 position, Vector2 size) {
    // The element hangs under the shared canvas, and its position counts from the middle of the
    // screen with y upwards: {0, 200} with a height of 100 covers rows 630 to 729 of the 960.
    Engine::GameObject* object = Make(name, &canvas->transform());
    RectTransform& rect = RectTransform::Of(*object);
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
    return object->AddComponent<T>();
  }

  Engine::Platform::FramePixels RenderFrame() {
    // The step includes the render step, so the target already holds this frame when it is read.
    Step();
    return Engine::Platform::ScreenCapture::Read(Width, Height);
  }

  // A figure with a mesh of its own, as every copy of a template has.
  Engine::MeshRenderer* Figure(std::shared_ptr<Engine::Mesh> mesh, Engine::Vector3 at, Color color,
                               Engine::Transform* parent = nullptr) {
    Engine::GameObject* figure = Make("Figure", parent);
    // The position is relative to the parent, so a turned or scaled parent carries the figure with
    // it.
    figure->transform().SetLocalPosition(at);
    auto* renderer = figure->AddComponent<Engine::MeshRenderer>();
    renderer->SetSharedMesh(std::move(mesh));
    // A material for each figure, so that recolouring one leaves the others alone.
    renderer->SetSharedMaterial(Engine::Material::Create("Figure", color));
    return renderer;
  }

  // A level badge: a world-space canvas with a round face and a number.
  void Badge(Engine::Vector3 at, const std::string& number) {
    Engine::GameObject* holder = Make("LevelBadge");
    holder->transform().SetPosition(at);
    Engine::GameObject* badge = Make("Badge", &holder->transform());
    RectTransform::Of(*badge).SetSizeDelta({80, 80});
    badge->AddComponent<Canvas>()->SetRenderMode(RenderMode::WorldSpace);
    // A canvas added to a live object starts as an overlay, placed and scaled to the screen.
    badge->transform().SetLocalPosition(Engine::Vector3::Zero());
    // 80 canvas units at 0.01 make a badge 0.8 world units wide.
    badge->transform().SetLocalScale(Engine::Vector3::One() * 0.01f);
    Engine::GameObject* faceObject = Make("Face", &badge->transform());
    RectTransform::Of(*faceObject).SetSizeDelta({80, 80});
    Image* face = faceObject->AddComponent<Image>();
    face->SetShape(ImageShape::Circle);
    face->SetColor(Color(0.12f, 0.16f, 0.27f));
    Engine::GameObject* labelObject = Make("Level", &faceObject->transform());
    RectTransform::Of(*labelObject).SetSizeDelta({80, 80});
    Text* label = labelObject->AddComponent<Text>();
    label->SetText(number);
    label->SetFontSize(56);
    label->SetColor(Color(0.95f, 0.76f, 0.3f));
  }

  // Lit figures (each with a mesh of its own, some nested under turned and
  // scaled parents), translucent and glowing ones, badges, sparks and an interface.
  void BuildMixedScene() {
    camera->transform().SetPosition({0, 12, -10});
    camera->transform().LookAt({0, 0, 1});
    // The ground's top lies at height 0, and it casts no shadow, which keeps it out of the shadow
    // calls counted below.
    Figure(Engine::MeshFactory::Box({16, 0.2f, 16}), {0, -0.1f, 0}, Color(0.45f, 0.6f, 0.35f))->SetCastShadows(false);
    for (int i = 0; i < 12; ++i) {
      // Four columns and three rows, 2.5 apart: i = 0 stands at (-3.75, -2.5) and i = 11 at (3.75,
      // 2.5).
      const Engine::Vector3 at{static_cast<float>(i % 4) * 2.5f - 3.75f, 0, static_cast<float>(i / 4) * 2.5f - 2.5f};
      Engine::GameObject* warrior = Make("Warrior");
      warrior->transform().SetPosition(at);
      warrior->transform().SetLocalEulerAngles({0, static_cast<float>(i) * 30, 0});
      // The scale grows from 0.8 to 1.35, so no two warriors share a model matrix although their
      // parts are built alike.
      warrior->transform().SetLocalScale(Engine::Vector3::One() * (0.8f + 0.05f * static_cast<float>(i)));
      const Color tunic = i % 2 == 0 ? Color(0.2f, 0.4f, 0.9f) : Color(0.9f, 0.25f, 0.2f);
      // The factory is asked anew for every warrior with the same arguments; the draw call test
      // relies on such equal meshes being joined.
      Figure(Engine::MeshFactory::Capsule(0.3f, 1.0f, 10, 3), {0, 0.6f, 0}, tunic, &warrior->transform());
      Figure(Engine::MeshFactory::Sphere(0.22f, 10, 6), {0, 1.3f, 0}, Color(0.95f, 0.8f, 0.65f), &warrior->transform());
      Engine::GameObject* arm = Make("Arm", &warrior->transform());
      arm->transform().SetLocalPosition({0.35f, 0.9f, 0});
      arm->transform().SetLocalEulerAngles({-40, 0, 10});
      Figure(Engine::MeshFactory::Box({0.08f, 0.8f, 0.04f}), {0, 0.3f, 0}, Color(0.8f, 0.8f, 0.85f), &arm->transform());
      // Warriors 0, 3, 6 and 9 get badges, numbered 1 to 4.
      if (i % 3 == 0) Badge(at + Engine::Vector3(0, 2.2f, 0), std::to_string(i / 3 + 1));
    }
    Figure(Engine::MeshFactory::Sphere(0.6f), {-2, 1, -4}, Color(0.3f, 0.8f, 1.0f, 0.5f));
    Figure(Engine::MeshFactory::Sphere(0.6f), {2, 1, -4}, Color(1.0f, 0.9f, 0.2f, 0.35f));
    auto* glow = Figure(Engine::MeshFactory::Cone(0.4f, 0.8f), {0, 0.4f, -4}, Color(1, 0.5f, 0.1f));
    glow->SharedMaterial()->SetUnlit(true);
    glow->SharedMaterial()->SetEmissionColor(Color(0.3f, 0.1f, 0));
    Engine::GameObject* sparks = Make("Sparks");
    sparks->transform().SetPosition({0, 1, -2});
    sparks->AddComponent<Engine::ParticleEffect>()->destroyOnFinish = false;
    Text* title = MakeElement<Text>("Title", {0, 400}, {400, 80});
    title->SetText("Уровень 3");
    title->SetFontSize(48);
    Image* timer = MakeElement<Image>("Timer", {150, 300}, {120, 120});
    timer->SetType(ImageType::Filled);
    timer->SetFillMethod(FillMethod::Radial360);
    timer->SetFillAmount(0.3f);
    Image* button = MakeElement<Image>("Button", {0, -380}, {300, 100});
    button->SetShape(ImageShape::RoundedRectangle);
    button->SetColor(Color(0.95f, 0.7f, 0.15f));
    Text* price = MakeElement<Text>("Price", {0, -380}, {300, 100});
    price->SetText("250");
    price->SetFontSize(40);
  }

  // Passing an earlier result as the start value chains several blocks into one hash, in which
  // their order counts. A size of 0 returns the start value unchanged.
  static std::uint64_t Fnv1a(const void* data, size_t size, std::uint64_t hash = 14695981039346656037ull) {
    for (size_t i = 0; i < size; ++i) hash = (hash ^ static_cast<const unsigned char*>(data)[i]) * 1099511628211ull;
    return hash;
  }

  // The collected values the renderer was handed, in order.
  static std::uint64_t DrawListHash(const Engine::Render::DrawList& list) {
    std::uint64_t hash = Fnv1a(list.view.m.data(), sizeof(list.view.m));
    for (const auto& mesh : list.meshes) {
      // Of the mesh itself only the vertex count goes in; its shape shows in the picture's hash
      // instead. Pointers and ids are left out because they can differ between runs.
      const size_t vertices = mesh.mesh->Vertices().size();
      hash = Fnv1a(&vertices, sizeof(vertices), hash);
      hash = Fnv1a(mesh.model.m.data(), sizeof(mesh.model.m), hash);
      hash = Fnv1a(&mesh.color, sizeof(mesh.color), hash);
      hash = Fnv1a(&mesh.emission, sizeof(mesh.emission), hash);
      // Two flags in one number: 1 for a shadow, 2 for unlit, 3 for both.
      const int flags = (mesh.castsShadow ? 1 : 0) + (mesh.unlit ? 2 : 0);
      hash = Fnv1a(&flags, sizeof(flags), hash);
    }
    // The raw bytes of the struct are hashed, so a new field changes the stored value, and padding
    // or a pointer in it would make the value differ from run to run.
    for (const auto& particle : list.particles) hash = Fnv1a(&particle, sizeof(particle), hash);
    // World canvases come before screen canvases; swapping them changes the hash even when the
    // layers are equal.
    for (const auto* layers : {&list.worldCanvases, &list.screenCanvases})
      for (const auto& layer : *layers) {
        hash = Fnv1a(layer.transform.m.data(), sizeof(layer.transform.m), hash);
        for (const auto& vertex : layer.vertices) hash = Fnv1a(&vertex, sizeof(vertex), hash);
      }
    return hash;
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
    // The projected centre lies behind the front of its own box, so the pixel there must show the
    // box's red.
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
  // The image reaches 100 pixels to each side of the middle, so 50 to the right is inside the
  // filled half and 50 to the left inside the empty one.
  EXPECT_GT(frame.At(cx + 50, cy).g, 0.8f);
  EXPECT_FALSE(DiffersFrom(frame.At(cx - 50, cy), Background));

  timer->gameObject().AddComponent<CanvasGroup>()->SetAlpha(0.5f);
  frame = RenderFrame();
  const Color faded = frame.At(cx + 50, cy);
  // Half image and half background: (0.9 + 0.25) / 2 = 0.575 in green.
  EXPECT_NEAR(faded.g, (0.9f + Background.g) / 2, 0.05f);
}

TEST_F(SceneRenderTest, CyrillicLabelInksItsRectangle) {
  Text* label = MakeElement<Text>("Label", {0, 200}, {400, 100});
  label->SetText("Уровень 3");
  label->SetFontSize(48);
  label->SetAlignment(TextAnchor::MiddleCenter);
  const auto frame = RenderFrame();
  int ink = 0;
  // Rows 630 to 729 and columns 70 to 469, exactly the label's rectangle.
  for (int y = Height / 2 + 150; y < Height / 2 + 250; ++y)
    for (int x = Width / 2 - 200; x < Width / 2 + 200; ++x) ink += DiffersFrom(frame.At(x, y), Background) ? 1 : 0;
  EXPECT_GT(ink, 800);
  // The middle of the screen lies 150 rows below the label and must stay bare.
  EXPECT_FALSE(DiffersFrom(frame.At(Width / 2, Height / 2), Background));
}

TEST_F(SceneRenderTest, AFigureOutOfSightStillCastsTheShadowThatFallsInSight) {
  camera->transform().SetPosition({0, 10, -8});
  camera->transform().LookAt(Engine::Vector3::Zero());
  Figure(Engine::MeshFactory::Box({16, 0.2f, 16}), {0, -0.1f, 0}, Color(0.45f, 0.6f, 0.35f))->SetCastShadows(false);
  // High above and behind the camera; the light slides it onto the middle of the ground.
  const Engine::Vector3 towardsLight = Engine::Render::Lighting().towardsLight;
  const float height = 20;
  // At 20 / y along the direction to the light, the box hangs 20 high and the light through its
  // centre meets the ground at the origin, where the pixel is read.
  Engine::MeshRenderer* flying =
      Figure(Engine::MeshFactory::Box(), towardsLight * (height / towardsLight.y), Color(0.9f, 0.15f, 0.1f));
  const Engine::Vector3 shadow = camera->WorldToScreenPoint(Engine::Vector3::Zero());
  const float shaded = RenderFrame().At(static_cast<int>(shadow.x), static_cast<int>(shadow.y)).g;
  // Reading the same pixel again without the box leaves the shadow as the only difference between
  // the two values.
  flying->gameObject().SetActive(false);
  const float lit = RenderFrame().At(static_cast<int>(shadow.x), static_cast<int>(shadow.y)).g;
  EXPECT_LT(shaded, lit - 0.1f);
}

// Drawing may get faster, never different: the mixed scene's collected draw
// list hashes as it did before any of the batching, and its pixels as they did
// once lighting moved from every pixel to the corners of the triangles (flat
// faces came out the same; the rounded figures' shading moved by at most 16
// of 255, in 26,016 of the 518,400 pixels).
TEST_F(SceneRenderTest, TheMixedSceneDrawsTheSameListAndPictureAsEver) {
  BuildMixedScene();
  // Both stored hashes belong to the frame after exactly this much stepping; another count would
  // hash another moment of the scene.
  Step(3);
  const auto frame = RenderFrame();
  const auto& list = runtime->Service<Engine::Render::RenderService>().LastDrawList();
  // If only the picture's hash fails, the change lies in the drawing; if this one fails too, look
  // first at the scene or at how the list is collected.
  EXPECT_EQ(DrawListHash(list), 5265534432202723157u);
  EXPECT_EQ(Fnv1a(frame.rgba.data(), frame.rgba.size()), 14588966666447983872u);
}

// Copies of a figure built again from the same recipe draw together: one call
// per kind of part, and one per canvas pass.
TEST_F(SceneRenderTest, EqualMeshesOfSeparateFiguresAndAllBadgesGoOutInFewCalls) {
  // Twelve warriors of three parts make 36 meshes, yet each kind of part may cost only one lit
  // call and one shadow call; the whole frame comes to 14.
  BuildMixedScene();
  RenderFrame();
  // Lit: ground, body, head, blade, cone. Shadows: body, head, blade, cone, the
  // see-through spheres. Then both see-through spheres, the badges, the sparks
  // and the interface.
  EXPECT_EQ(runtime->Service<Engine::Render::RenderService>().LastFrameDrawCalls(), 5 + 5 + 1 + 1 + 1 + 1);
}

// A still scene: a box and a label over a plain background.
class UnchangedFrameTest : public SceneRenderTest {
 protected:
  void SetUp() override {
    SceneRenderTest::SetUp();
    if (IsSkipped()) return;
    camera->transform().SetPosition({0, 10, -8});
    camera->transform().LookAt(Engine::Vector3::Zero());
    box = Engine::MeshFactory::Box();
    // The figure gets its own shared pointer to the box, and the member keeps another so that a
    // test can change the mesh's contents later.
    figure = Figure(box, {0, 0.5f, 0}, Color(0.9f, 0.15f, 0.1f));
    label = MakeElement<Text>("Label", {0, 300}, {400, 100});
    label->SetText("250");
    label->SetFontSize(48);
  }
  Engine::Render::RenderService& Service() { return runtime->Service<Engine::Render::RenderService>(); }

  std::shared_ptr<Engine::Mesh> box;
  Engine::MeshRenderer* figure = nullptr;
  Text* label = nullptr;
};

TEST_F(UnchangedFrameTest, AFrameThatWouldDrawWhatTheTargetShowsLeavesItsPixels) {
  const auto drawn = RenderFrame();
  // The first frame must really have drawn something, or the zero calls of the second would prove
  // nothing.
  ASSERT_GT(Service().LastFrameDrawCalls(), 0);
  const auto kept = RenderFrame();
  EXPECT_FALSE(Service().LastFrameDrawn());
  EXPECT_EQ(Service().LastFrameDrawCalls(), 0);
  EXPECT_EQ(kept.rgba, drawn.rgba);
}

TEST_F(UnchangedFrameTest, AnyChangeToWhatIsDrawnDrawsTheFrameAgain) {
  // The changes run in this order on one scene, each on top of those before it, and are not
  // undone.
  const struct {
    const char* what;
    std::function<void()> change;
  } changes[] = {
      {"a figure moves", [&] { figure->transform().SetPosition({1, 0.5f, 0}); }},
      {"a material's colour", [&] { figure->SharedMaterial()->SetColor(Color(0.1f, 0.9f, 0.1f)); }},
      {"a mesh's own contents", [&] { box->SetColors(std::vector<Color>(box->Vertices().size(), Color(0.5f, 0.5f, 1))); }},
      {"a label's text", [&] { label->SetText("260"); }},
      {"the camera", [&] { camera->transform().SetPosition({0, 10, -9}); }},
      {"the target's pixels lost", [&] { Service().Invalidate(); }},
  };
  for (const auto& [what, change] : changes) {
    // The first frame takes up whatever the set-up or the previous change left to draw; the second
    // must then be skipped, so that a later draw can only come from the change under test.
    RenderFrame();
    RenderFrame();
    ASSERT_FALSE(Service().LastFrameDrawn()) << what;
    change();
    RenderFrame();
    EXPECT_TRUE(Service().LastFrameDrawn()) << what;
  }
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
      // GTEST_SKIP contains a return without a value, which does not fit a function returning a
      // pointer, so a lambda holds it. It leaves only the lambda: null is returned next, and each
      // test has to return by itself when it gets null.
      [&error] { GTEST_SKIP() << "No offscreen GL here (EGL surfaceless platform): " << error.what(); }();
      return nullptr;
    }
  }

  Engine::Platform::HostOptions options;
};

TEST_F(WindowedHostTest, OffscreenScreenshotIsTakenAtItsTimeAndQuits) {
  // The options are filled in before MakeHost, which hands them to the host.
  options.screenshotSeconds = 0.25;
  auto host = MakeHost();
  if (!host) return;
  EXPECT_EQ(host->Run(), 0);
  EXPECT_TRUE(runtime->HasQuit());
  // The tolerance is one sixtieth of a second, since the run can only stop on a frame and not at
  // the exact time.
  EXPECT_NEAR(runtime->TimeData().unscaledTime, 0.25, 1.0 / 60);
  ASSERT_TRUE(std::filesystem::exists(options.screenshotPath));
  EXPECT_GT(std::filesystem::file_size(options.screenshotPath), 1000u);
}

// The picture that ends a run is encoded after the renderer, the frame's buffers and the
// driver's state are let go, so that the encoding does not come on top of them.
TEST_F(WindowedHostTest, TheScreenshotThatEndsARunLetsTheGraphicsGoFirst) {
  options.screenshotFrames = 3;
  auto host = MakeHost();
  if (!host) return;
  EXPECT_EQ(host->Run(), 0);
  EXPECT_TRUE(std::filesystem::exists(options.screenshotPath));
  // The host is still alive at this point, so the service was detached during Run and not by the
  // host's destructor.
  EXPECT_FALSE(runtime->Service<Engine::Render::RenderService>().IsAttached());
}

TEST_F(WindowedHostTest, OffscreenScreenshotCanBeTimedInFrames) {
  options.screenshotSeconds = 100;  // the frames decide
  options.screenshotFrames = 5;
  auto host = MakeHost();
  if (!host) return;
  EXPECT_EQ(host->Run(), 0);
  // Stopping at frame 5 shows that the frame count wins over the 100 seconds set beside it.
  EXPECT_EQ(runtime->TimeData().frameCount, 5u);
  EXPECT_TRUE(std::filesystem::exists(options.screenshotPath));
}

TEST_F(WindowedHostTest, AGameThatQuitsBeforeItsScreenshotSaysSoAndFails) {
  options.screenshotFrames = 10;
  // The hook asks to quit at frame 3, well before the screenshot due at frame 10. It stays in the
  // runtime's input hooks and is called while the host runs.
  runtime->Hooks().input.push_back([this] {
    if (runtime->TimeData().frameCount == 3) Engine::Application::Quit();
  });
  auto host = MakeHost();
  if (!host) return;
  // The capture has to exist before Run to hear the message logged during it.
  Engine::LogCapture log;
  EXPECT_EQ(host->Run(), Engine::Platform::WindowedHost::ScreenshotMissedExitCode);
  EXPECT_TRUE(log.Contains("The game quit before its screenshot was due: " + options.screenshotPath));
  EXPECT_FALSE(std::filesystem::exists(options.screenshotPath));
}

}  // namespace
