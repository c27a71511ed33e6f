// Frame time of the renderer under the software rasteriser at the game's
// portrait size, offscreen: a merge board (16 cells, a few figures, the
// interface) and a battle of 300 lit warriors.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/camera/Camera.h"
#include "engine/core/Runtime.h"
#include "engine/core/Screen.h"
#include "engine/graphics/MeshFactory.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/platform/OffscreenContext.h"
#include "engine/platform/ScreenCapture.h"
#include "engine/render/RenderService.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {

using namespace Engine;

constexpr int Width = 540;
constexpr int Height = 960;

class RenderBench {
 public:
  RenderBench() : _runtime(RuntimeConfig{.persistentDataPath = "/tmp/mergesiege-bench-render"}) {
    Screen::SetSize(Width, Height);
    _context = std::make_unique<Platform::OffscreenContext>(Width, Height);
    _runtime.Service<Render::RenderService>().Attach(*_context);
    GameObject* eye = _runtime.CreateObject("Main Camera");
    eye->transform().SetPosition({0, 14, -11});
    eye->transform().LookAt({0, 0, 1});
    eye->AddComponent<Camera>()->SetMain(true);
    Figure(MeshFactory::Box({30, 0.2f, 30}), {0, -0.1f, 0}, Color(0.45f, 0.6f, 0.35f), false);
  }
  ~RenderBench() { _runtime.Service<Render::RenderService>().Detach(); }

  void Figure(std::shared_ptr<Mesh> mesh, Vector3 at, Color color, bool castShadows = true) {
    GameObject* object = _runtime.CreateObject("Figure");
    object->transform().SetPosition(at);
    auto* renderer = object->AddComponent<MeshRenderer>();
    renderer->SetSharedMesh(std::move(mesh));
    renderer->SetSharedMaterial(Material::Create("Figure", color));
    renderer->SetCastShadows(castShadows);
  }

  // A warrior of three parts, as the game's low-poly figures are.
  void Warrior(Vector3 at, Color color) {
    static const auto body = MeshFactory::Capsule(0.25f, 1.0f, 8);
    static const auto head = MeshFactory::Sphere(0.18f, 8, 6);
    static const auto blade = MeshFactory::Box({0.06f, 0.6f, 0.06f});
    Figure(body, at + Vector3(0, 0.5f, 0), color);
    Figure(head, at + Vector3(0, 1.15f, 0), Color(0.95f, 0.8f, 0.65f));
    Figure(blade, at + Vector3(0.3f, 0.6f, 0.1f), Color(0.8f, 0.8f, 0.85f));
  }

  void Label(UI::Canvas& canvas, const std::string& text, Vector2 at) {
    GameObject* object = _runtime.CreateObject("Label", &canvas.transform());
    auto& rect = UI::RectTransform::Of(*object);
    rect.SetSizeDelta({300, 60});
    rect.SetAnchoredPosition(at);
    auto* label = object->AddComponent<UI::Text>();
    label->SetText(text);
    label->SetFontSize(36);
    label->SetAlignment(UI::TextAnchor::MiddleCenter);
  }

  void Button(UI::Canvas& canvas, Vector2 at) {
    GameObject* object = _runtime.CreateObject("Button", &canvas.transform());
    auto& rect = UI::RectTransform::Of(*object);
    rect.SetSizeDelta({200, 90});
    rect.SetAnchoredPosition(at);
    auto* image = object->AddComponent<UI::Image>();
    image->SetShape(UI::ImageShape::RoundedRectangle);
    image->SetColor(Color(0.95f, 0.7f, 0.15f));
  }

  UI::Canvas& Overlay() { return *_runtime.CreateObject("Canvas")->AddComponent<UI::Canvas>(); }

  void Frame() {
    _runtime.Frame(1.0f / 60.0f);
    // Reading a pixel waits for the frame to be finished.
    benchmark::DoNotOptimize(Platform::ScreenCapture::Read(1, 1));
  }

 private:
  Runtime _runtime;
  std::unique_ptr<Platform::OffscreenContext> _context;
};

void BM_MergeBoardFrame(benchmark::State& state) {
  RenderBench bench;
  const auto cell = MeshFactory::Box({1.8f, 0.2f, 1.8f});
  for (int x = 0; x < 4; ++x)
    for (int z = 0; z < 4; ++z)
      bench.Figure(cell, {(x - 1.5f) * 2, 0.1f, (z - 1.5f) * 2}, Color(0.8f, 0.75f, 0.6f), false);
  for (int i = 0; i < 5; ++i) bench.Warrior({(i - 2) * 2.0f, 0.2f, (i % 2) * 2.0f}, Color(0.2f, 0.4f, 0.9f));
  UI::Canvas& canvas = bench.Overlay();
  bench.Label(canvas, "Уровень 3", {0, 400});
  bench.Label(canvas, "1250", {150, 440});
  for (int i = 0; i < 3; ++i) bench.Button(canvas, {(i - 1) * 180.0f, -380});
  for (auto _ : state) bench.Frame();
}
BENCHMARK(BM_MergeBoardFrame)->Unit(benchmark::kMillisecond);

void BM_BattleOf300WarriorsFrame(benchmark::State& state) {
  RenderBench bench;
  for (int i = 0; i < 300; ++i) {
    const Vector3 at{static_cast<float>(i % 20) * 1.0f - 10, 0, static_cast<float>(i / 20) * 1.2f - 6};
    bench.Warrior(at, i % 2 == 0 ? Color(0.2f, 0.4f, 0.9f) : Color(0.9f, 0.25f, 0.2f));
  }
  for (auto _ : state) bench.Frame();
}
BENCHMARK(BM_BattleOf300WarriorsFrame)->Unit(benchmark::kMillisecond);

}  // namespace
