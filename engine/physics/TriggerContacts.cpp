#include "engine/physics/TriggerContacts.h"

#include <exception>
#include <functional>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace Engine {
namespace {

using Hook = void (Component::*)(Collider&);

std::vector<Ref<Component>> Receivers(const Collider& self) {
  std::vector<Ref<Component>> receivers;
  auto collect = [&](const GameObject& object) {
    for (const auto& component : object.Components())
      if (!component->IsDestroyPending()) receivers.emplace_back(component.get());
  };
  collect(self.gameObject());
  if (const Rigidbody* body = self.AttachedRigidbody(); body != nullptr && &body->gameObject() != &self.gameObject())
    collect(body->gameObject());
  return receivers;
}

// Handlers may disable, move or destroy anything: every step re-checks what it reaches.
void Deliver(const Ref<Collider>& self, const Ref<Collider>& other, Hook hook, const char* name) {
  if (!self || !other || !self->IsInPhysicsWorld()) return;
  for (const Ref<Component>& receiver : Receivers(*self.Get())) {
    if (!receiver || !other) continue;
    try {
      (receiver.Get()->*hook)(*other.Get());
    } catch (const std::exception& error) {
      Debug::LogUnhandled(name, error);
    }
  }
}

}  // namespace

size_t TriggerContacts::PairHash::operator()(const Pair& pair) const {
  return std::hash<const void*>()(pair.first) * 31u ^ std::hash<const void*>()(pair.second);
}

void TriggerContacts::Update(const std::vector<Pair>& touching) {
  std::unordered_map<Pair, std::shared_ptr<Contact>, PairHash> current;
  std::vector<std::shared_ptr<Contact>> ordered;
  for (const Pair& pair : touching) {
    auto found = _byPair.find(pair);
    std::shared_ptr<Contact> contact;
    if (found != _byPair.end() && found->second->a && found->second->b) {
      contact = found->second;
    } else {
      contact = std::make_shared<Contact>();
      contact->a = pair.first;
      contact->b = pair.second;
    }
    current.emplace(pair, contact);
    ordered.push_back(contact);
  }
  std::vector<std::shared_ptr<Contact>> exits;
  for (const auto& contact : _contacts)
    if (!current.contains({contact->a.Get(), contact->b.Get()})) exits.push_back(contact);
  _contacts = ordered;
  _byPair = std::move(current);

  for (const auto& contact : exits) {
    contact->ended = true;
    Deliver(contact->a, contact->b, &Component::OnTriggerExit, "OnTriggerExit");
    Deliver(contact->b, contact->a, &Component::OnTriggerExit, "OnTriggerExit");
  }
  for (const auto& contact : ordered) {
    if (contact->ended) continue;  // one side left the world during this dispatch
    const bool entering = !contact->entered;
    contact->entered = true;
    const Hook hook = entering ? &Component::OnTriggerEnter : &Component::OnTriggerStay;
    const char* name = entering ? "OnTriggerEnter" : "OnTriggerStay";
    Deliver(contact->a, contact->b, hook, name);
    if (!contact->ended) Deliver(contact->b, contact->a, hook, name);
  }
}

void TriggerContacts::EndContactsOf(const Collider& leaving) {
  for (const auto& contact : TakeContactsOf(leaving)) {
    if (!contact->entered) continue;
    const Ref<Collider>& survivor = contact->a.Get() == &leaving ? contact->b : contact->a;
    const Ref<Collider>& gone = contact->a.Get() == &leaving ? contact->a : contact->b;
    Deliver(survivor, gone, &Component::OnTriggerExit, "OnTriggerExit");
  }
}

void TriggerContacts::DropContactsOf(const Collider& leaving) { TakeContactsOf(leaving); }

std::vector<std::shared_ptr<TriggerContacts::Contact>> TriggerContacts::TakeContactsOf(const Collider& collider) {
  std::vector<std::shared_ptr<Contact>> taken;
  for (const auto& contact : _contacts)
    if (contact->a.Get() == &collider || contact->b.Get() == &collider) taken.push_back(contact);
  for (const auto& contact : taken) Forget(contact);
  return taken;
}

void TriggerContacts::DropContactsOutside(const Scene& kept) {
  auto outside = [&](const Ref<Collider>& collider) { return !collider || collider->gameObject().GetScene() != &kept; };
  std::vector<std::shared_ptr<Contact>> dropped;
  for (const auto& contact : _contacts)
    if (outside(contact->a) || outside(contact->b)) dropped.push_back(contact);
  for (const auto& contact : dropped) Forget(contact);
}

void TriggerContacts::Forget(const std::shared_ptr<Contact>& contact) {
  contact->ended = true;
  std::erase(_contacts, contact);
  std::erase_if(_byPair, [&](const auto& entry) { return entry.second == contact; });
}

}  // namespace Engine
