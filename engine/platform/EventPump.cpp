/*
 * Drains SDL's queue on each Pump and turns it into pointer events, screen sizes and a quit
 * request. Mouse and touch positions have separate conversions, both ending in drawable pixels
 * with y upward. Two things outlive a Pump: the finger being followed, and the exposed flag, which
 * stays set until TakeExposed collects it.
 */
#include "engine/platform/EventPump.h"

#include <SDL.h>

#include <utility>

#include "engine/core/Runtime.h"
#include "engine/core/Screen.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/GameWindow.h"

namespace Engine::Platform {

EventPump::EventPump(Runtime& runtime, const GameWindow& window)
    : _runtime(runtime), _window(window), _pointer(runtime.Service<InputSystem>().Source()) {
  Screen::SetSize(window.Width(), window.Height());
}

// Mouse positions come in window points, so they are scaled to pixels before y is flipped: at 2
// pixels per point in a drawable 1920 high, y = 100 becomes 200 and then 1720.
Vector2 EventPump::FromWindowPoint(int x, int y) const {
  const float px = static_cast<float>(x) * _window.PixelsPerPointX();
  const float py = static_cast<float>(y) * _window.PixelsPerPointY();
  return {px, static_cast<float>(_window.Height()) - py};
}

Vector2 EventPump::FromTouch(float x, float y) const {
  // Touch positions are fractions of the window, from its top-left corner.
  return {x * static_cast<float>(_window.Width()), (1.0f - y) * static_cast<float>(_window.Height())};
}

bool EventPump::TakeExposed() { return std::exchange(_exposed, false); }

// The null event leaves what arrived in the queue for the next Pump to handle. A zero or negative
// time returns at once.
void EventPump::WaitForEvent(std::chrono::milliseconds longest) {
  if (longest.count() > 0) SDL_WaitEventTimeout(nullptr, static_cast<int>(longest.count()));
}

bool EventPump::Pump() {
  bool fromThePlayer = false;
  SDL_Event event;
  while (SDL_PollEvent(&event) != 0) {
    fromThePlayer = fromThePlayer || event.type == SDL_MOUSEMOTION || event.type == SDL_MOUSEBUTTONDOWN ||
                    event.type == SDL_MOUSEBUTTONUP || event.type == SDL_FINGERDOWN || event.type == SDL_FINGERUP ||
                    event.type == SDL_FINGERMOTION || event.type == SDL_KEYDOWN || event.type == SDL_WINDOWEVENT;
    switch (event.type) {
      case SDL_QUIT:
        _runtime.RequestQuit();
        break;
      case SDL_WINDOWEVENT:
        // The size is asked of the window again because the event carries points, while the screen
        // is measured in pixels.
        if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) Screen::SetSize(_window.Width(), _window.Height());
        if (event.window.event == SDL_WINDOWEVENT_EXPOSED) _exposed = true;
        break;
      case SDL_MOUSEMOTION:
        _pointer.Push({PointerEvent::Kind::Move, FromWindowPoint(event.motion.x, event.motion.y)});
        break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
        if (event.button.button != SDL_BUTTON_LEFT) break;
        _pointer.Push({event.type == SDL_MOUSEBUTTONDOWN ? PointerEvent::Kind::Down : PointerEvent::Kind::Up,
                       FromWindowPoint(event.button.x, event.button.y)});
        break;
      case SDL_FINGERDOWN:
        // The first finger keeps the pointer until it lifts; a second one put down meanwhile is
        // ignored and does not take over later.
        if (_touch.active) break;
        _touch = {true, event.tfinger.fingerId};
        _pointer.Push({PointerEvent::Kind::Down, FromTouch(event.tfinger.x, event.tfinger.y)});
        break;
      case SDL_FINGERMOTION:
        if (_touch.active && event.tfinger.fingerId == _touch.finger)
          _pointer.Push({PointerEvent::Kind::Move, FromTouch(event.tfinger.x, event.tfinger.y)});
        break;
      case SDL_FINGERUP:
        // Another finger lifting must not end the press of the one being followed.
        if (!_touch.active || event.tfinger.fingerId != _touch.finger) break;
        _touch.active = false;
        _pointer.Push({PointerEvent::Kind::Up, FromTouch(event.tfinger.x, event.tfinger.y)});
        break;
      default:
        break;
    }
  }
  return fromThePlayer;
}

}  // namespace Engine::Platform
