/*
 * Forwards the handle's calls to the TweenCore it shares and decides what an empty handle does
 * with each. The option setters go through Checked and return the handle itself, so they chain;
 * the others accept an empty handle. Copies of a handle share one core, so an option set through
 * one holds for all.
 */
#include "engine/tween/Tween.h"

#include "engine/core/Exceptions.h"

namespace Engine {

TweenCore& Tween::Checked() const {
  if (_core == nullptr) throw NullReferenceException();
  return *_core;
}

Tween& Tween::SetDelay(float seconds) {
  Checked().SetDelay(seconds);
  return *this;
}

Tween& Tween::SetEase(Ease ease) {
  Checked().SetEase(ease);
  return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
  Checked().SetLoops(loops, type);
  return *this;
}

Tween& Tween::SetIgnoreTimeScale(bool ignore) {
  Checked().SetIgnoreTimeScale(ignore);
  return *this;
}

Tween& Tween::SetLink(const Object& owner) {
  Checked().AddLink(owner);
  return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
  Checked().SetOnComplete(std::move(callback));
  return *this;
}

Tween& Tween::OnUpdate(std::function<void()> callback) {
  Checked().SetOnUpdate(std::move(callback));
  return *this;
}

// The handle keeps its core, so it still tests true after a kill, while IsActive turns false.
void Tween::Kill(bool complete) {
  if (_core != nullptr) _core->Kill(complete);
}

void Tween::Pause() {
  if (_core != nullptr) _core->SetPaused(true);
}

void Tween::Play() {
  if (_core != nullptr) _core->SetPaused(false);
}

double Tween::TotalDuration() const { return _core != nullptr ? _core->TotalDuration() : 0; }

}  // namespace Engine
