#pragma once
// Typed multicast callbacks. A raise works on the handler list as it was when
// the raise began, so handlers added or removed meanwhile do not disturb it.
// Handlers are identified by (object, member function) or by the token that
// adding a free callable returns.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace Engine {

template <class... Args>
class Event {
 public:
  using Token = std::uint64_t;

  template <class C>
  void Add(C* target, void (C::*method)(Args...)) {
    _handlers.push_back(Handler{Identity{target, MethodKey(method)}, 0,
                                std::make_shared<std::function<void(Args...)>>(
                                    [target, method](Args... args) { (target->*method)(args...); })});
  }

  template <class C>
  void Remove(C* target, void (C::*method)(Args...)) {
    RemoveLast([&](const Handler& h) { return h.identity == Identity{target, MethodKey(method)}; });
  }

  Token Add(std::function<void(Args...)> callback) {
    const Token token = ++_nextToken;
    _handlers.push_back(Handler{Identity{}, token, std::make_shared<std::function<void(Args...)>>(std::move(callback))});
    return token;
  }

  void Remove(Token token) {
    RemoveLast([&](const Handler& h) { return h.token == token; });
  }

  void RemoveAll() { _handlers.clear(); }
  size_t Count() const { return _handlers.size(); }
  bool Empty() const { return _handlers.empty(); }

  void Invoke(Args... args) const {
    const auto snapshot = _handlers;
    for (const auto& handler : snapshot) (*handler.callback)(args...);
  }

 private:
  struct Identity {
    const void* target = nullptr;
    std::vector<unsigned char> method;
    bool operator==(const Identity&) const = default;
  };
  struct Handler {
    Identity identity;
    Token token = 0;
    std::shared_ptr<std::function<void(Args...)>> callback;
  };

  template <class M>
  static std::vector<unsigned char> MethodKey(M method) {
    std::vector<unsigned char> bytes(sizeof(M));
    std::copy_n(reinterpret_cast<const unsigned char*>(&method), sizeof(M), bytes.begin());
    return bytes;
  }

  template <class Predicate>
  void RemoveLast(Predicate matches) {
    auto found = std::find_if(_handlers.rbegin(), _handlers.rend(), matches);
    if (found != _handlers.rend()) _handlers.erase(std::next(found).base());
  }

  std::vector<Handler> _handlers;
  Token _nextToken = 0;
};

}  // namespace Engine
