#pragma once
// The root of a tree of interface elements: how it is shown (over the screen,
// in front of a camera, or as a flat object in the world) and its place among
// other canvases. Nested canvases take the render mode, camera and order of
// the topmost canvas above them.
#include <cstdint>
#include <vector>

#include "engine/camera/Camera.h"
#include "engine/core/Component.h"
#include "engine/core/ComponentList.h"
#include "engine/core/Object.h"

namespace Engine::UI {

class Graphic;

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

class Canvas : public Component {
 public:
  Canvas();
  ~Canvas() override;

  RenderMode GetRenderMode() const { return _renderMode; }
  void SetRenderMode(RenderMode mode);
  // The camera a camera-space canvas stands in front of, or a world-space
  // canvas is seen through (the main camera when none is set).
  Camera* WorldCamera() const { return _worldCamera.Get(); }
  void SetWorldCamera(Camera* camera) { _worldCamera = camera; }
  // Distance in front of the camera of a camera-space canvas.
  float PlaneDistance() const { return _planeDistance; }
  void SetPlaneDistance(float distance) { _planeDistance = distance; }
  // Higher orders are drawn later, on top. Read on root canvases only.
  int SortingOrder() const { return _sortingOrder; }
  void SetSortingOrder(int order) { _sortingOrder = order; }

  bool IsRootCanvas() const;
  // The topmost enabled canvas above or on this object (this one when none is above).
  Canvas* RootCanvas() const;
  // Drawn straight onto the screen: its world units are screen pixels.
  bool IsOverlay() const;
  // The camera through which the canvas is seen and hit: nullptr for an
  // overlay, and for a world-space canvas when there is no camera at all.
  Camera* EventCamera() const;
  // Screen pixels per canvas unit, from the canvas scaler (1 in world space).
  float ScaleFactor() const;

  // A root canvas in a screen mode covers the screen: its transform and
  // rectangle follow the screen size and the camera.
  void PlaceOnScreen();

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class Listed<Canvas>;
  friend class CanvasOrder;
  Listed<Canvas>& Listing() { return _listing; }
  void PlaceInFrontOfCamera(Camera& camera, float scale);

  Listed<Canvas> _listing{*this};  // the draw and click order looks among the canvases, not through the scenes
  RenderMode _renderMode = RenderMode::ScreenSpaceOverlay;
  Ref<Camera> _worldCamera;
  float _planeDistance = 100;
  int _sortingOrder = 0;
  // What a root canvas draws, kept while the hierarchy, the order of siblings
  // and the graphics stay as they were.
  struct DrawnGraphics {
    bool known = false;
    std::uint64_t stamp = 0;
    std::vector<Graphic*> inOrder;
  };
  mutable DrawnGraphics _drawn;
};

}  // namespace Engine::UI
