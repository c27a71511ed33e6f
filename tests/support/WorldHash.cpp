/*
 * Walks the loaded scenes depth first and feeds the objects they hold into one running hash. Each
 * byte changes the value before the next is mixed in, so the order of feeding counts as well as
 * the content.
 */
#include "tests/support/WorldHash.h"

#include <cstring>
#include <string>
#include <typeinfo>

#include "engine/core/Runtime.h"

namespace Testing {

void Fingerprint::Bytes(const void* data, std::size_t size) {
  const auto* bytes = static_cast<const unsigned char*>(data);
  for (std::size_t i = 0; i < size; ++i) _value = (_value ^ bytes[i]) * 1099511628211ull;
}

void Fingerprint::Text(const std::string& text) {
  Bytes(text.data(), text.size());
  // The length marks where a text ends: without it "ab" then "c" would hash like "a" then "bc".
  Number(text.size());
}

void Fingerprint::Floats(const float* values, int count) {
  for (int i = 0; i < count; ++i) {
    std::uint32_t bits = 0;
    // Copying the bits tells 0.0 from -0.0, which compare equal as floats.
    std::memcpy(&bits, &values[i], sizeof bits);
    Number(bits);
  }
}

namespace {

void HashObject(Fingerprint& print, const Engine::GameObject& object) {
  const Engine::Transform& transform = object.transform();
  print.Text(object.Name());
  print.Number(object.ActiveSelf());
  print.Number(object.Layer());
  const Engine::Vector3 position = transform.Position();
  const Engine::Quaternion rotation = transform.Rotation();
  const Engine::Vector3 scale = transform.LossyScale();
  const float placement[] = {position.x, position.y, position.z, rotation.x, rotation.y,
                             rotation.z, rotation.w, scale.x,    scale.y,    scale.z};
  print.Floats(placement, 10);
  // A component counts by its type and enabled flag; its own fields are not hashed.
  for (const auto& component : object.Components()) {
    print.Text(typeid(*component).name());
    print.Number(component->Enabled());
  }
  // The count fixes the shape of the tree, so an object hashes differently as a child than as the
  // next sibling.
  print.Number(transform.ChildCount());
  for (const Engine::Transform* child : transform.Children()) HashObject(print, child->gameObject());
}

}  // namespace

std::uint64_t HashWorld(Engine::Runtime& runtime) {
  Fingerprint print;
  for (const Engine::Scene* scene : runtime.LoadedScenes()) {
    print.Text(scene->Name());
    for (const Engine::GameObject* root : scene->RootObjects()) HashObject(print, *root);
  }
  return print.Value();
}

}  // namespace Testing
