#pragma once
// An MS-NRBF object graph as values: classes (with layouts shared the way the
// format shares metadata), arrays and strings, keyed by object id, plus the root.
// The reader fills one from bytes; the writer turns one into bytes.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/serialization/NrbfTypes.h"

namespace Engine::Serialization {

// One primitive value. Integers are kept widened (signed kinds and TimeSpan as
// int64, unsigned kinds and DateTime as uint64), Char and Decimal as their text.
struct Primitive {
  PrimitiveType type = PrimitiveType::Int32;
  std::variant<bool, std::int64_t, std::uint64_t, double, std::string> value = std::int64_t{0};

  static Primitive Int32(std::int32_t number) { return {PrimitiveType::Int32, std::int64_t{number}}; }
  // The value of an Int32; anything else is a format error naming `what`.
  std::int32_t AsInt32(std::string_view what) const;
  bool operator==(const Primitive&) const = default;
};

struct Null {
  bool operator==(const Null&) const = default;
};

struct Reference {
  ObjectId id = 0;
  bool operator==(const Reference&) const = default;
};

using Value = std::variant<Null, Primitive, Reference>;

// What a member or an array element is declared as (the format's BinaryType and its additional info).
struct MemberType {
  BinaryType kind = BinaryType::Object;
  PrimitiveType primitive = PrimitiveType::Int32;  // for Primitive and PrimitiveArray
  std::string className;                           // for SystemClass and Class
  std::string library;                             // for Class

  static MemberType Of(PrimitiveType primitive) { return {BinaryType::Primitive, primitive, {}, {}}; }
  static MemberType SystemClass(std::string name) { return {BinaryType::SystemClass, PrimitiveType::Int32, std::move(name), {}}; }
  static MemberType Class(std::string name, std::string library) {
    return {BinaryType::Class, PrimitiveType::Int32, std::move(name), std::move(library)};
  }
  bool operator==(const MemberType&) const = default;
};

// A class's name, library and members: what the format writes once and then reuses by id.
struct ClassLayout {
  std::string name;
  std::string library;  // empty for the system library
  bool typed = true;    // whether the record carries member types
  std::vector<std::string> memberNames;
  std::vector<MemberType> memberTypes;
  bool operator==(const ClassLayout&) const = default;
};

struct ClassObject {
  std::shared_ptr<const ClassLayout> layout;
  std::vector<Value> values;  // one per member, in layout order

  const Value* Member(std::string_view name) const;
};

struct ArrayObject {
  ArrayShape shape = ArrayShape::Single;
  std::vector<std::int32_t> lengths;
  std::vector<std::int32_t> lowerBounds;  // only for the offset shapes
  MemberType elementType;
  std::vector<Value> elements;
};

struct StringObject {
  std::string text;
};

struct Object {
  // Written in place inside the record that uses it, as value types are, rather than referenced.
  bool embedded = false;
  std::variant<ClassObject, ArrayObject, StringObject> body;
};

class Document {
 public:
  ObjectId Root() const { return _root; }
  void SetRoot(ObjectId id) { _root = id; }
  const std::map<ObjectId, Object>& Objects() const { return _objects; }

  // Adds an object under the next unused positive id.
  ObjectId Add(Object object);
  // Adds an object under the given id; a taken id is a format error.
  void Insert(ObjectId id, Object object);
  // The object with that id, or a format error naming what was looked for.
  const Object& At(ObjectId id) const;
  const ClassObject& ClassAt(ObjectId id, std::string_view what) const;
  const ArrayObject& ArrayAt(ObjectId id, std::string_view what) const;

 private:
  ObjectId _root = 0;
  std::map<ObjectId, Object> _objects;
};

}  // namespace Engine::Serialization
