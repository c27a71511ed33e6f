/*
 * Turns each step's list of touching pairs into enter, stay and exit messages by comparing it with
 * the contacts kept from the step before. Update reuses or creates a contact for each pair,
 * settles the list and both indexes, and only then calls handlers through Deliver. A handler may
 * therefore disable a collider, which comes back in through EndContactsOf and delivers exits
 * nested inside the running dispatch. The list and _byPair share ownership of contacts, while
 * _byCollider holds plain pointers that Unindex must clear before a contact dies.
 */
#include "engine/physics/TriggerContacts.h"

#include <algorithm>
#include <exception>
#include <functional>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace Engine {

// Depends on the order of the two, as pair equality does; the same two colliders must arrive in
// the same order every step to be found again.
size_t TriggerContacts::PairHash::operator()(const Pair& pair) const {
  return std::hash<const void*>()(pair.first) * 31u ^ std::hash<const void*>()(pair.second);
}

namespace {

struct TriggerHandler {
  void (Component::*hook)(Collider&);
  const char* name;
};

TriggerHandler HandlerOf(TriggerMessage message) {
  switch (message) {
    case TriggerMessage::Enter: return {&Component::OnTriggerEnter, "OnTriggerEnter"};
    case TriggerMessage::Stay: return {&Component::OnTriggerStay, "OnTriggerStay"};
    case TriggerMessage::Exit: break;
  }
  return {&Component::OnTriggerExit, "OnTriggerExit"};
}

}  // namespace

// Worked out again only once a collider's rigid body may have changed.
const GameObject* TriggerContacts::BodyObjectOf(const Collider& collider, BodySeen& seen) {
  const std::uint64_t changes = Collider::AttachedRigidbodyChangeCount();
  if (seen.at != changes) {
    const Rigidbody* body = collider.AttachedRigidbody();
    // A body on the collider's own object gives null, or that object's handlers would be collected
    // twice.
    seen.object = body != nullptr && &body->gameObject() != &collider.gameObject() ? &body->gameObject() : nullptr;
    seen.at = changes;
  }
  return seen.object;
}

// Handlers may disable, move or destroy anything: every step re-checks what it reaches.
void TriggerContacts::Deliver(const Ref<Collider>& self, BodySeen& body, const Ref<Collider>& other,
                              TriggerMessage message) {
  const Collider* receiving = self.Get();
  if (receiving == nullptr || !receiving->IsInPhysicsWorld()) return;
  const GameObject& own = receiving->gameObject();
  const GameObject* bodyObject = BodyObjectOf(*receiving, body);
  // Most contacts have no handler on one side at all: a castle part, a body.
  if (!own.MayHandleTriggerMessage(message) && (bodyObject == nullptr || !bodyObject->MayHandleTriggerMessage(message)))
    return;
  if (other) DeliverToHandlers(own, bodyObject, other, message);
}

void TriggerContacts::DeliverToHandlers(const GameObject& own, const GameObject* bodyObject,
                                        const Ref<Collider>& other, TriggerMessage message) {
  // A nested delivery may add a level while an outer one still loops over its own list; a deque
  // keeps that reference valid when it grows at the end.
  if (_deliveryDepth == _receivers.size()) _receivers.emplace_back();
  std::vector<Ref<Component>>& receivers = _receivers[_deliveryDepth];
  receivers.clear();
  auto collect = [&](const GameObject& object) {
    if (!object.MayHandleTriggerMessage(message)) return;
    for (const auto& component : object.Components())
      if (component->HandlesTriggerMessage(message) && !component->IsDestroyPending())
        receivers.emplace_back(component.get());
  };
  collect(own);
  if (bodyObject != nullptr) collect(*bodyObject);
  if (receivers.empty()) return;
  const TriggerHandler handler = HandlerOf(message);
  ++_deliveryDepth;
  for (const Ref<Component>& receiver : receivers) {
    Component* live = receiver.Get();
    Collider* partner = other.Get();
    if (live == nullptr || partner == nullptr) continue;
    // A handler's std::exception is logged here, so the remaining receivers still get the message
    // and the depth is lowered again.
    try {
      (live->*handler.hook)(*partner);
    } catch (const std::exception& error) {
      Debug::LogUnhandled(handler.name, error);
    }
  }
  --_deliveryDepth;
  receivers.clear();
}

// Between updates every contact of the list that has not ended is the one
// indexed under its pair, and the list keeps the order of the pairs it was
// made from: a pair still touching is mostly found where the list goes on.
std::shared_ptr<TriggerContacts::Contact>& TriggerContacts::IndexedContact(const Pair& pair, size_t& resumeAt) {
  // With P, Q, R in the list and P, R touching, P matches at 0 and moves resumeAt to 1; R does not
  // match Q, is looked up by pair at place 2, and moves resumeAt to 3.
  if (resumeAt < _contacts.size()) {
    std::shared_ptr<Contact>& next = _contacts[resumeAt];
    if (!next->ended && next->key == pair) {
      ++resumeAt;
      return next;
    }
  }
  // Creates an empty entry for a pair not seen before, which Update then fills.
  std::shared_ptr<Contact>& indexed = _byPair[pair];
  if (indexed && indexed->place < _contacts.size() && _contacts[indexed->place] == indexed)
    resumeAt = indexed->place + 1;
  return indexed;
}

void TriggerContacts::Update(const std::vector<Pair>& touching) {
  ++_step;
  _touchingNow.clear();
  size_t resumeAt = 0;
  for (const Pair& pair : touching) {
    std::shared_ptr<Contact>& found = IndexedContact(pair, resumeAt);
    if (!found || !found->a || !found->b) {
      // Looked up again because found may be a slot of _contacts. Overwriting that slot would lose
      // the old contact, which has to stay listed so that the pass below can unindex it.
      std::shared_ptr<Contact>& indexed = _byPair[pair];
      indexed = std::make_shared<Contact>();
      indexed->key = pair;
      indexed->a = pair.first;
      indexed->b = pair.second;
      IndexByCollider(*indexed);
      indexed->seenInStep = _step;
      _touchingNow.push_back(indexed);
    } else {
      found->seenInStep = _step;
      _touchingNow.push_back(found);
    }
  }
  _exits.clear();
  for (const auto& contact : _contacts)
    if (!contact->ended && contact->seenInStep != _step) {
      _exits.push_back(contact);
      Unindex(*contact);
    }
  // Contacts ended since the last update are no longer indexed, so they drop out here; such a pair
  // touching again has got a new contact and will enter anew.
  _contacts.swap(_touchingNow);
  _touchingNow.clear();
  // TakeContactsOf reaches contacts through their place, so places must be right before the first
  // handler runs.
  for (size_t place = 0; place < _contacts.size(); ++place) _contacts[place]->place = place;
  _endedSinceUpdate = 0;

  for (const auto& contact : _exits) {
    contact->ended = true;
    Deliver(contact->a, contact->bodyOfA, contact->b, TriggerMessage::Exit);
    Deliver(contact->b, contact->bodyOfB, contact->a, TriggerMessage::Exit);
  }
  // Handlers only mark contacts as ended; the list itself stays as it is until the next update.
  for (const auto& contact : _contacts) {
    if (contact->ended) continue;  // one side left the world during this dispatch
    const bool entering = !contact->entered;
    // Set before delivering: if a's enter handler disables b, EndContactsOf sees an entered
    // contact and sends a its exit, and the ended check below then spares b the enter.
    contact->entered = true;
    const TriggerMessage message = entering ? TriggerMessage::Enter : TriggerMessage::Stay;
    Deliver(contact->a, contact->bodyOfA, contact->b, message);
    if (!contact->ended) Deliver(contact->b, contact->bodyOfB, contact->a, message);
  }
  _exits.clear();
}

void TriggerContacts::EndContactsOf(const Collider& leaving) {
  // The contacts are already marked and unindexed when the first exit goes out, so a handler that
  // ends the other collider does not find them again.
  for (const auto& contact : TakeContactsOf(leaving)) {
    // Neither side has been told of this contact yet, so an exit would have no enter before it.
    if (!contact->entered) continue;
    const bool aLeaves = contact->a.Get() == &leaving;
    Deliver(aLeaves ? contact->b : contact->a, aLeaves ? contact->bodyOfB : contact->bodyOfA,
            aLeaves ? contact->a : contact->b, TriggerMessage::Exit);
  }
}

void TriggerContacts::DropContactsOf(const Collider& leaving) { TakeContactsOf(leaving); }

std::vector<std::shared_ptr<TriggerContacts::Contact>> TriggerContacts::TakeContactsOf(const Collider& collider) {
  std::vector<std::shared_ptr<Contact>> taken;
  const auto found = _byCollider.find(&collider);
  if (found == _byCollider.end()) return taken;
  // A contact of an earlier collider at the same address names it no more.
  for (const Contact* contact : found->second)
    if (contact->a.Get() == &collider || contact->b.Get() == &collider) taken.push_back(_contacts[contact->place]);
  // Gives exits the order of the contact list, whatever order the collider's own index is in.
  std::sort(taken.begin(), taken.end(), [](const auto& x, const auto& y) { return x->place < y->place; });
  // A separate pass, because Forget shrinks the very index list that the loop above walks and
  // erases it once empty.
  for (const auto& contact : taken) Forget(contact);
  return taken;
}

void TriggerContacts::DropContactsOutside(const Scene& kept) {
  // A side whose collider is already destroyed counts as outside too.
  auto outside = [&](const Ref<Collider>& collider) { return !collider || collider->gameObject().GetScene() != &kept; };
  std::vector<std::shared_ptr<Contact>> dropped;
  for (const auto& contact : _contacts)
    if (!contact->ended && (outside(contact->a) || outside(contact->b))) dropped.push_back(contact);
  for (const auto& contact : dropped) Forget(contact);
}

void TriggerContacts::Forget(const std::shared_ptr<Contact>& contact) {
  // Only marked, not taken out of _contacts: Update may be looping over that list, and the places
  // of the others must hold.
  contact->ended = true;
  ++_endedSinceUpdate;
  Unindex(*contact);
}

void TriggerContacts::Unindex(const Contact& contact) {
  if (auto found = _byPair.find(contact.key); found != _byPair.end() && found->second.get() == &contact)
    _byPair.erase(found);
  // Goes by the addresses in the key, used only for lookup, since the colliders themselves may be
  // gone.
  UnindexFromCollider(contact.key.first, contact);
  UnindexFromCollider(contact.key.second, contact);
}

void TriggerContacts::IndexByCollider(Contact& contact) {
  _byCollider[contact.key.first].push_back(&contact);
  _byCollider[contact.key.second].push_back(&contact);
}

void TriggerContacts::UnindexFromCollider(const Collider* collider, const Contact& contact) {
  const auto found = _byCollider.find(collider);
  if (found == _byCollider.end()) return;
  std::erase(found->second, &contact);
  if (found->second.empty()) _byCollider.erase(found);
}

}  // namespace Engine
