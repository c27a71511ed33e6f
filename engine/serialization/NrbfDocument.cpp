/*
 * Keeps a graph's objects in a map ordered by id and checks ids and kinds on access. Add chooses
 * an id and stores through Insert, which refuses duplicates. ClassAt and ArrayAt look up through
 * At, so a missing id and an object of the wrong kind both surface as NrbfException.
 */
#include "engine/serialization/NrbfDocument.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>

#include "engine/serialization/NrbfException.h"

namespace Engine::Serialization {

std::int32_t Primitive::AsInt32(std::string_view what) const {
  if (type != PrimitiveType::Int32) {
    throw NrbfException(fmt::format("{} is a {}, not an Int32", what, PrimitiveTypeName(type)));
  }
  // Relies on an Int32 primitive holding the int64 alternative; with another one, std::get would
  // throw std::bad_variant_access instead of a format error.
  return static_cast<std::int32_t>(std::get<std::int64_t>(value));
}

const Value* ClassObject::Member(std::string_view name) const {
  for (size_t i = 0; i < layout->memberNames.size(); ++i) {
    // Names and values are parallel, so the name's index picks the value. The first match wins,
    // and an absent name gives null.
    if (layout->memberNames[i] == name) return &values[i];
  }
  return nullptr;
}

ObjectId Document::Add(Object object) {
  const ObjectId last = _objects.empty() ? 0 : _objects.rbegin()->first;
  if (last == std::numeric_limits<ObjectId>::max()) throw NrbfException("No object id is left");
  // Ids 1 and 7 lead to 8, leaving the gap unused. If the highest id is negative, say -5, the
  // result is raised to 1.
  const ObjectId id = std::max<ObjectId>(last + 1, 1);
  Insert(id, std::move(object));
  return id;
}

void Document::Insert(ObjectId id, Object object) {
  if (!_objects.emplace(id, std::move(object)).second) {
    throw NrbfException(fmt::format("Object id {} is used twice", id));
  }
}

const Object& Document::At(ObjectId id) const {
  const auto found = _objects.find(id);
  if (found == _objects.end()) throw NrbfException(fmt::format("No object has id {}", id));
  return found->second;
}

const ClassObject& Document::ClassAt(ObjectId id, std::string_view what) const {
  const auto* object = std::get_if<ClassObject>(&At(id).body);
  if (object == nullptr) throw NrbfException(fmt::format("{} (object {}) is not a class", what, id));
  return *object;
}

const ArrayObject& Document::ArrayAt(ObjectId id, std::string_view what) const {
  const auto* object = std::get_if<ArrayObject>(&At(id).body);
  if (object == nullptr) throw NrbfException(fmt::format("{} (object {}) is not an array", what, id));
  return *object;
}

}  // namespace Engine::Serialization
