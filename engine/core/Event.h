#pragma once
// Typed multicast callbacks. A raise works on the handler list as it was when
// the raise began, so handlers added or removed meanwhile do not disturb it.
// Handlers are identified by (object, member function) or by the token that
// adding a free callable returns.
//
// The list is not copied for a raise: every change is stamped with a
// generation, and a raise calls the handlers that were there when it began
// (added before it, removed after it, if at all). Handlers removed during a
// raise stay in the list, marked, until the outermost raise ends; a linked
// list keeps the running handler in place while others are added, and an
// event nobody listens to (most of those a warrior carries) holds no memory
// beyond its own. A member function handler is called through a plain
// function of its class, with no callable object made for it.
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <limits>
#include <list>
#include <utility>

namespace Engine {

template <class... Args>
class Event {
 public:
  using Token = std::uint64_t;

  template <class C>
  void Add(C* target, void (C::*method)(Args...)) {
    Append(Identity{target, MethodKey(method)}, 0, &CallMethod<C>, {});
  }

  template <class C>
  void Remove(C* target, void (C::*method)(Args...)) {
    RemoveLast([&](const Handler& h) { return h.identity == Identity{target, MethodKey(method)}; });
  }

  Token Add(std::function<void(Args...)> callback) {
    const Token token = ++_nextToken;
    Append(Identity{}, token, nullptr, std::move(callback));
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
    auto handler = _handlers.begin();
    for (size_t left = _handlers.size(); left > 0; --left, ++handler)
      if (handler->addedAt <= began && handler->removedAt > began) handler->Call(args...);
  }

 private:
  static constexpr std::uint64_t Live = std::numeric_limits<std::uint64_t>::max();

  // A member function pointer's bytes (two words in the ABIs the game is built with).
  using MethodBytes = std::array<unsigned char, 2 * sizeof(void*)>;
  struct Identity {
    const void* target = nullptr;
    MethodBytes method{};
    bool operator==(const Identity&) const = default;
  };
  using MethodCall = void (*)(const Identity&, Args...);
  struct Handler {
    Identity identity;
    Token token = 0;
    MethodCall method = nullptr;  // a member function of identity.target, or else
    std::function<void(Args...)> callback;
    std::uint64_t addedAt = 0;
    std::uint64_t removedAt = Live;

    void Call(Args... args) const {
      if (method != nullptr) {
        method(identity, args...);
      } else {
        callback(args...);
      }
    }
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
  static MethodBytes MethodKey(M method) {
    static_assert(sizeof(M) <= sizeof(MethodBytes));
    MethodBytes bytes{};
    std::memcpy(bytes.data(), &method, sizeof(M));
    return bytes;
  }
  template <class C>
  static void CallMethod(const Identity& identity, Args... args) {
    void (C::*method)(Args...) = nullptr;
    std::memcpy(&method, identity.method.data(), sizeof(method));
    (static_cast<C*>(const_cast<void*>(identity.target))->*method)(args...);
  }

  void Append(Identity identity, Token token, MethodCall method, std::function<void(Args...)> callback) {
    _handlers.push_back(Handler{identity, token, method, std::move(callback), ++_generation, Live});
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
  mutable std::list<Handler> _handlers;
  size_t _live = 0;
  std::uint64_t _generation = 0;
  mutable int _raising = 0;
  Token _nextToken = 0;
};

}  // namespace Engine
