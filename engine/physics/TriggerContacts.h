#pragma once
// The trigger contacts that last physics step found, and the enter, stay and
// exit messages that follow from them. A message goes to every component of
// the collider's object (and of its rigid body's object) that has a handler
// for it, enabled or not, so that a disabled behaviour can wake up on contact.
#include <cstdint>
#include <deque>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace Engine {

class Collider;
class GameObject;
class Scene;

class TriggerContacts {
 public:
  using Pair = std::pair<Collider*, Collider*>;

  // `touching` is this step's list of touching pairs, in a stable order.
  // Exits are sent first, then enters and stays in the order of the list.
  void Update(const std::vector<Pair>& touching);
  // A collider is leaving the world (disabled, deactivated, destroyed): its
  // contacts end, and the colliders that stay receive an exit.
  void EndContactsOf(const Collider& leaving);
  // Its contacts end without any message (the engine is shutting down).
  void DropContactsOf(const Collider& leaving);
  // Contacts with a collider outside `kept` end without any message (the
  // other scenes are being unloaded).
  void DropContactsOutside(const Scene& kept);
  size_t Count() const { return _contacts.size() - _endedSinceUpdate; }

 private:
  // The object of a side's rigid body, when not the collider's own, as it
  // stood at a count of rigid body changes.
  struct BodySeen {
    std::uint64_t at = ~std::uint64_t{0};
    const GameObject* object = nullptr;
  };
  struct Contact {
    Pair key;  // the colliders it began between, its place in the index
    Ref<Collider> a;
    Ref<Collider> b;
    BodySeen bodyOfA, bodyOfB;
    std::uint64_t seenInStep = 0;
    size_t place = 0;  // in _contacts, so that a collider's own are taken in their order there
    bool entered = false;
    bool ended = false;
  };
  struct PairHash {
    size_t operator()(const Pair& pair) const;
  };
  // The contact indexed under a pair, found from `resumeAt` in the list when it is there.
  std::shared_ptr<Contact>& IndexedContact(const Pair& pair, size_t& resumeAt);
  std::vector<std::shared_ptr<Contact>> TakeContactsOf(const Collider& collider);
  void Forget(const std::shared_ptr<Contact>& contact);
  // Out of the indexes, unless a newer contact of the same two colliders took its place by pair.
  void Unindex(const Contact& contact);
  void IndexByCollider(Contact& contact);
  void UnindexFromCollider(const Collider* collider, const Contact& contact);
  // The object of the collider's rigid body, when not its own.
  static const GameObject* BodyObjectOf(const Collider& collider, BodySeen& seen);
  void Deliver(const Ref<Collider>& self, BodySeen& body, const Ref<Collider>& other, TriggerMessage message);
  void DeliverToHandlers(const GameObject& own, const GameObject* bodyObject, const Ref<Collider>& other,
                         TriggerMessage message);

  // In order of beginning. A contact ended between two updates stays, marked,
  // until the next update, so that ending one is not a search of them all.
  std::vector<std::shared_ptr<Contact>> _contacts;
  size_t _endedSinceUpdate = 0;
  std::unordered_map<Pair, std::shared_ptr<Contact>, PairHash> _byPair;
  // The live contacts of each collider, so that a leaving one finds its own.
  std::unordered_map<const Collider*, std::vector<Contact*>> _byCollider;
  std::uint64_t _step = 0;
  // Reused from step to step; a list of receivers per level of nested delivery
  // (a handler may end contacts, whose exits are delivered at once).
  std::vector<std::shared_ptr<Contact>> _touchingNow;
  std::vector<std::shared_ptr<Contact>> _exits;
  std::deque<std::vector<Ref<Component>>> _receivers;
  size_t _deliveryDepth = 0;
};

}  // namespace Engine
