#pragma once
// Typed multicast callbacks. A raise works on the handler list as it was when
// the raise began, so handlers added or removed meanwhile do not disturb it.
// Handlers are identified by (object, member function) or by the token that
// adding a free callable returns.
//
// The list is not copied for a raise: every change is stamped with a
// generation, and a raise calls the handlers that were there when it began
// (added before it, removed after it, if at all). Handlers removed during a
// raise stay in the list, marked, until the outermost raise ends; a deque
// keeps the running handler in place while others are added.
#include <algorithm>
#include <cstdint>
#include <deque>
#include <functional>
#include <limits>
#include <utility>
#include <vector>

namespace Engine {

template <class... Args>
class Event {
 public:
  using Token = std::uint64_t;

  template <class C>
  void Add(C* target, void (C::*method)(Args...)) {
    Append(Identity{target, MethodKey(method)}, 0, [target, method](Args... args) { (target->*method)(args...); });
  }

  template <class C>
  void Remove(C* target, void (C::*method)(Args...)) {
    RemoveLast([&](const Handler& h) { return h.identity == Identity{target, MethodKey(method)}; });
  }

  Token Add(std::function<void(Args...)> callback) {
    const Token token = ++_nextToken;
    Append(Identity{}, token, std::move(callback));
    return token;
  }

  void Remove(Token token) {
    RemoveLast([&](const Handler& h) { return h.token == token; });
  }

  void RemoveAll() {
    ++_generation;
    for (Handler& handler : _handlers)
      if (handler.removedAt == Live) handler.removedAt = _generation;
    _live = 0;
    DropRemoved();
  }
  size_t Count() const { return _live; }
  bool Empty() const { return _live == 0; }

  void Invoke(Args... args) const {
    const RaiseScope scope(*this);
    const std::uint64_t began = _generation;
    const size_t count = _handlers.size();
    for (size_t i = 0; i < count; ++i) {
      const Handler& handler = _handlers[i];
      if (handler.addedAt <= began && handler.removedAt > began) handler.callback(args...);
    }
  }

 private:
  static constexpr std::uint64_t Live = std::numeric_limits<std::uint64_t>::max();

  struct Identity {
    const void* target = nullptr;
    std::vector<unsigned char> method;
    bool operator==(const Identity&) const = default;
  };
  struct Handler {
    Identity identity;
    Token token = 0;
    std::function<void(Args...)> callback;
    std::uint64_t addedAt = 0;
    std::uint64_t removedAt = Live;
  };
  // Counts the raises under way; the last one out drops the removed handlers.
  class RaiseScope {
   public:
    explicit RaiseScope(const Event& event) : _event(event) { ++_event._raising; }
    ~RaiseScope() {
      --_event._raising;
      _event.DropRemoved();
    }
    RaiseScope(const RaiseScope&) = delete;
    RaiseScope& operator=(const RaiseScope&) = delete;

   private:
    const Event& _event;
  };

  template <class M>
  static std::vector<unsigned char> MethodKey(M method) {
    std::vector<unsigned char> bytes(sizeof(M));
    std::copy_n(reinterpret_cast<const unsigned char*>(&method), sizeof(M), bytes.begin());
    return bytes;
  }

  void Append(Identity identity, Token token, std::function<void(Args...)> callback) {
    _handlers.push_back(Handler{std::move(identity), token, std::move(callback), ++_generation, Live});
    ++_live;
  }

  template <class Predicate>
  void RemoveLast(Predicate matches) {
    auto found = std::find_if(_handlers.rbegin(), _handlers.rend(),
                              [&](const Handler& h) { return h.removedAt == Live && matches(h); });
    if (found == _handlers.rend()) return;
    found->removedAt = ++_generation;
    --_live;
    DropRemoved();
  }

  void DropRemoved() const {
    if (_raising > 0 || _live == _handlers.size()) return;
    std::erase_if(_handlers, [](const Handler& h) { return h.removedAt != Live; });
  }

  // A raise is a const call, yet the last one out tidies the list.
  mutable std::deque<Handler> _handlers;
  size_t _live = 0;
  std::uint64_t _generation = 0;
  mutable int _raising = 0;
  Token _nextToken = 0;
};

}  // namespace Engine
