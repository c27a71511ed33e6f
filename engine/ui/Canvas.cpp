/*
 * Decides how a canvas is shown and places a root canvas on the screen or in front of its camera.
 * Nested canvases answer from the root found by RootCanvas, while PlaceOnScreen acts on roots
 * alone. Creating, destroying, enabling or disabling a canvas can change which one is the root, so
 * each of these discards the layouts.
 */
#include "engine/ui/Canvas.h"

#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"

namespace Engine::UI {

Canvas::Canvas() { RectTransform::ForgetAllLayouts(); }

Canvas::~Canvas() { RectTransform::ForgetAllLayouts(); }

void Canvas::SetRenderMode(RenderMode mode) {
  _renderMode = mode;
  RectTransform::ForgetAllLayouts();
}

bool Canvas::IsRootCanvas() const {
  for (const Transform* t = transform().Parent(); t != nullptr; t = t->Parent())
    if (auto* canvas = t->gameObject().GetComponent<Canvas>(); canvas != nullptr && canvas->Enabled()) return false;
  return true;
}

// Walks to the very top and keeps the last enabled canvas found, so disabled ones in between are
// passed over. The search starts with the canvas on this object, enabled or not, so the result is
// not null.
Canvas* Canvas::RootCanvas() const {
  Canvas* root = gameObject().GetComponent<Canvas>();
  for (const Transform* t = transform().Parent(); t != nullptr; t = t->Parent())
    if (auto* canvas = t->gameObject().GetComponent<Canvas>(); canvas != nullptr && canvas->Enabled()) root = canvas;
  return root;
}

bool Canvas::IsOverlay() const {
  const Canvas& root = *RootCanvas();
  // A camera-space canvas without a camera falls back to being an overlay.
  return root._renderMode == RenderMode::ScreenSpaceOverlay ||
         (root._renderMode == RenderMode::ScreenSpaceCamera && !root._worldCamera);
}

Camera* Canvas::EventCamera() const {
  const Canvas& root = *RootCanvas();
  if (IsOverlay()) return nullptr;
  if (Camera* camera = root._worldCamera.Get()) return camera;
  // Reached only by a world-space root with no camera of its own, as the other cases have returned
  // by now.
  return Camera::Main();
}

float Canvas::ScaleFactor() const {
  const Canvas& root = *RootCanvas();
  if (root._renderMode == RenderMode::WorldSpace) return 1;
  auto* scaler = root.GetComponent<CanvasScaler>();
  return scaler != nullptr && scaler->Enabled() ? scaler->ScaleFactorFor(Screen::Width(), Screen::Height()) : 1;
}

void Canvas::PlaceOnScreen() {
  // A world-space canvas keeps the transform it was given.
  if (_renderMode == RenderMode::WorldSpace || !IsRootCanvas()) return;
  const float scale = ScaleFactor();
  const float width = static_cast<float>(Screen::Width());
  const float height = static_cast<float>(Screen::Height());
  // The rectangle is in canvas units: a 1920 x 1080 screen at scale 2 gives 960 x 540, which the
  // local scale of 2 below brings back to full pixels.
  RectTransform::Of(gameObject()).CoverScreen({width / scale, height / scale});
  if (Camera* camera = _worldCamera.Get(); camera != nullptr && _renderMode == RenderMode::ScreenSpaceCamera) {
    PlaceInFrontOfCamera(*camera, scale);
    return;
  }
  transform().SetPositionAndRotation({width * 0.5f, height * 0.5f, 0}, Quaternion::Identity());
  transform().SetLocalScale({scale, scale, scale});
}

// The canvas fills the camera's view at the plane distance.
void Canvas::PlaceInFrontOfCamera(Camera& camera, float scale) {
  const Transform& eye = camera.transform();
  transform().SetPositionAndRotation(eye.Position() + eye.Forward() * _planeDistance, eye.Rotation());
  // World units per canvas unit. If the view is 108 units high at the plane distance, 1080 pixels
  // at scale 2 give 0.2, and the rectangle's 540 units then span exactly 108.
  const float worldScale = camera.FrustumHeightAt(_planeDistance) * scale / static_cast<float>(Screen::Height());
  transform().SetLocalScale({worldScale, worldScale, worldScale});
}

void Canvas::Awake() {
  EventSystem::Current();
  RectTransform::Of(gameObject()).UpdateLayout();
}

void Canvas::OnEnable() { RectTransform::ForgetAllLayouts(); }

void Canvas::OnDisable() { RectTransform::ForgetAllLayouts(); }

}  // namespace Engine::UI
