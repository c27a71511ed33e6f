#pragma once
// Timed routines on C++20 coroutines. A routine is a member function returning
// Routine that awaits Wait(s), WaitRealtime(s), NextFrame() or WaitUntil(f).
// The scheduler owns every started coroutine frame; a routine belongs to the
// object of the component that started it and ends when that object is
// deactivated or destroyed.
#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Engine {

class GameObject;
class Component;

struct RoutineState {
  enum class WaitKind { None, NextFrame, Scaled, Realtime, Until };

  std::coroutine_handle<> handle;
  GameObject* owner = nullptr;
  Component* component = nullptr;
  WaitKind wait = WaitKind::None;
  double waitStart = 0;
  double waitDelay = 0;
  std::function<bool()> condition;
  std::uint64_t waitFrame = 0;  // frame in which the current wait began
  bool running = false;
  bool cancelled = false;
  bool finished = false;
};

class Routine {
 public:
  struct promise_type {
    std::shared_ptr<RoutineState> state = std::make_shared<RoutineState>();
    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();
  };

  Routine(Routine&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
  Routine& operator=(Routine&&) = delete;
  ~Routine() {
    if (_handle) _handle.destroy();
  }
  std::coroutine_handle<promise_type> Release() { return std::exchange(_handle, {}); }

 private:
  explicit Routine(std::coroutine_handle<promise_type> handle) : _handle(handle) {}
  std::coroutine_handle<promise_type> _handle;
};

// Identifies a started routine; empty once the routine has ended.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::weak_ptr<RoutineState> state) : _state(std::move(state)) {}
  bool IsRunning() const {
    auto s = _state.lock();
    return s && !s->finished && !s->cancelled;
  }
  std::shared_ptr<RoutineState> State() const { return _state.lock(); }

 private:
  std::weak_ptr<RoutineState> _state;
};

namespace Detail {
struct WaitAwaiter {
  RoutineState::WaitKind kind;
  double delay = 0;
  std::function<bool()> condition;
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<Routine::promise_type> handle) const;
  void await_resume() const noexcept {}
};
}  // namespace Detail

// Waits in scaled game time. The object can be made once and awaited again.
struct Wait {
  explicit Wait(double seconds_) : seconds(seconds_) {}
  double seconds;
  Detail::WaitAwaiter operator co_await() const { return {RoutineState::WaitKind::Scaled, seconds, {}}; }
};
// Waits in real (unscaled) time.
struct WaitRealtime {
  explicit WaitRealtime(double seconds_) : seconds(seconds_) {}
  double seconds;
  Detail::WaitAwaiter operator co_await() const { return {RoutineState::WaitKind::Realtime, seconds, {}}; }
};
// Resumes in the next frame, after that frame's per-frame ticks.
struct NextFrame {
  Detail::WaitAwaiter operator co_await() const { return {RoutineState::WaitKind::NextFrame, 0, {}}; }
};
// Resumes in the first later frame in which the condition holds.
struct WaitUntil {
  explicit WaitUntil(std::function<bool()> condition_) : condition(std::move(condition_)) {}
  std::function<bool()> condition;
  Detail::WaitAwaiter operator co_await() const { return {RoutineState::WaitKind::Until, 0, condition}; }
};

class RoutineScheduler {
 public:
  RoutineScheduler() = default;
  ~RoutineScheduler();
  RoutineScheduler(const RoutineScheduler&) = delete;
  RoutineScheduler& operator=(const RoutineScheduler&) = delete;

  RoutineHandle Start(Component& component, Routine routine);
  void Stop(const RoutineHandle& handle);
  void StopAllOf(const Component& component);
  void StopAllOf(const GameObject& object);
  // Resumes every routine whose wait is over (frame order step 5).
  void Tick();
  void Clear();
  // Routines that have not ended yet.
  size_t Count() const;

 private:
  void Resume(const std::shared_ptr<RoutineState>& state);
  bool IsReady(const RoutineState& state) const;
  void Cancel(RoutineState& state);
  void Collect();
  bool OwnsAny(const GameObject& object) const { return _countByOwner.contains(&object); }

  std::vector<std::shared_ptr<RoutineState>> _routines;
  // Listed routines per object, so that stopping an object's routines skips
  // the scan for the many objects that have none.
  std::unordered_map<const GameObject*, size_t> _countByOwner;
};

}  // namespace Engine
