/*
 * Builds pointer gestures as lists of steps and plays them back one step per call. The factories
 * only fill the list; PlayFrame walks it with an index that never goes back, so a gesture plays
 * once.
 */
#include "app/automation/Gesture.h"

namespace Automation {

using Engine::Vector2;

Gesture Gesture::Press(Vector2 at) {
  Gesture gesture;
  gesture._steps.push_back({Step::Kind::Press, at});
  return gesture;
}

Gesture Gesture::Move(Vector2 to) {
  Gesture gesture;
  gesture._steps.push_back({Step::Kind::Move, to});
  return gesture;
}

Gesture Gesture::Release() {
  Gesture gesture;
  gesture._steps.push_back({Step::Kind::Release, {}});
  return gesture;
}

Gesture Gesture::Tap(Vector2 at) {
  Gesture gesture = Press(at);
  gesture._steps.push_back({Step::Kind::Release, {}});
  return gesture;
}

Gesture Gesture::Drag(Vector2 from, Vector2 to) {
  Gesture gesture = Press(from);
  for (int i = 1; i <= DragMoveFrames; ++i) {
    // Counting from 1 skips the start, which the press already covers: the shares run 0.1, 0.2 and
    // so on to 1.0, so the last move lands on the end point before the release.
    const float share = static_cast<float>(i) / DragMoveFrames;
    gesture._steps.push_back({Step::Kind::Move, from + (to - from) * share});
  }
  gesture._steps.push_back({Step::Kind::Release, {}});
  return gesture;
}

Gesture Gesture::Then(const Gesture& next) && {
  _steps.insert(_steps.end(), next._steps.begin(), next._steps.end());
  return std::move(*this);
}

// Returns true in the same call that sends the last step; after that, or with no steps, the
// pointer is left alone.
bool Gesture::PlayFrame(Engine::ScriptedPointer& pointer) {
  if (_next < _steps.size()) {
    const Step& step = _steps[_next++];
    switch (step.kind) {
      case Step::Kind::Press: pointer.Press(step.position); break;
      case Step::Kind::Move: pointer.MoveTo(step.position); break;
      case Step::Kind::Release: pointer.Release(); break;
    }
  }
  return _next >= _steps.size();
}

}  // namespace Automation
