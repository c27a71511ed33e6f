#pragma once
// Keeps the whole board in view on any screen: the camera keeps its angle and
// moves so that every point of the board's extent falls inside the part of
// the screen that the interface leaves free, as large as that part allows.
// It frames again whenever the screen changes size.
#include <vector>

#include "engine/camera/Camera.h"
#include "engine/core/Component.h"
#include "engine/ui/Rect.h"
#include "engine/math/Vector.h"
#include "engine/ui/Canvas.h"

namespace Vantor::Merge {

class BoardFraming : public Engine::Component {
 public:
  // Scene data: the points that must be seen (the board's corners, the tops of the tallest warriors).
  std::vector<Engine::Vector3> _extent;
  Engine::Ref<Engine::Camera> _camera;
  // The canvas whose units the margins are given in.
  Engine::Ref<Engine::UI::Canvas> _canvas;
  // Canvas units kept free for the interface at each edge of the screen.
  float _topMargin = 0;
  float _bottomMargin = 0;
  float _sideMargin = 0;

  void Start() override { Frame(); }
  void Update() override;

  // The part of the screen, in pixels, that the board may take.
  Engine::Rect FreeArea() const;
  // Moves the camera so that the extent fills the free area.
  void Frame();

 private:
  Engine::Rect ExtentOnScreen() const;

  int _framedWidth = 0;
  int _framedHeight = 0;
};

}  // namespace Vantor::Merge
