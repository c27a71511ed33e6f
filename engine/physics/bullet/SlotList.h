#pragma once
// Proxies in the order they entered the world, where leaving costs nothing:
// one that leaves leaves an empty place, closed (the rest keeping their
// order) on the next walk of them all. Each proxy keeps its place in `slot`.
#include <memory>
#include <utility>
#include <vector>

namespace Engine::PhysicsBackend {

template <class Proxy>
class SlotList {
 public:
  Proxy& Add(std::unique_ptr<Proxy> proxy) {
    proxy->slot = _places.size();
    _places.push_back(std::move(proxy));
    return *_places.back();
  }

  // Destroys the proxy; its place stays empty until the next walk.
  void Release(const Proxy& proxy) {
    _places[proxy.slot].reset();
    ++_emptyPlaces;
  }

  // Every proxy still here, in the order of entering.
  std::vector<std::unique_ptr<Proxy>>& All() {
    if (std::exchange(_emptyPlaces, 0) != 0) {
      std::erase(_places, nullptr);
      for (size_t slot = 0; slot < _places.size(); ++slot) _places[slot]->slot = slot;
    }
    return _places;
  }

 private:
  std::vector<std::unique_ptr<Proxy>> _places;
  size_t _emptyPlaces = 0;
};

}  // namespace Engine::PhysicsBackend
