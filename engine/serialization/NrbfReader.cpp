/*
 * Parses a stream of tagged records into a Document in one forward pass, throwing NrbfException on
 * malformed input. GraphParser reads the header, then top-level records until the end record;
 * objects recurse through their members and elements. Library names and class layouts are
 * remembered as they appear and must come before the records that use them. Object references may
 * point forward, so they are checked only after the last record. Value counts, object counts and
 * nesting depth are held to the ReaderLimits along the way.
 */
#include "engine/serialization/NrbfReader.h"

#include <fmt/format.h>

#include <map>
#include <memory>
#include <string>

#include "engine/serialization/ByteReader.h"
#include "engine/serialization/NrbfException.h"
#include "engine/serialization/PrimitiveCodec.h"

namespace Engine::Serialization {
namespace {

constexpr int MaxArrayRank = 32;

// Codes 18 to 20 are refused along with everything above 22, so only listed codes are cast to
// RecordType.
bool IsKnownRecord(std::uint8_t code) { return code <= 17 || code == 21 || code == 22; }

bool IsObjectRecord(RecordType type) {
  switch (type) {
    case RecordType::ClassWithId:
    case RecordType::SystemClassWithMembers:
    case RecordType::ClassWithMembers:
    case RecordType::SystemClassWithMembersAndTypes:
    case RecordType::ClassWithMembersAndTypes:
    case RecordType::BinaryObjectString:
    case RecordType::BinaryArray:
    case RecordType::ArraySinglePrimitive:
    case RecordType::ArraySingleObject:
    case RecordType::ArraySingleString: return true;
    default: return false;
  }
}

// For these shapes the stream carries one lower bound per dimension after the lengths.
bool IsOffsetShape(ArrayShape shape) {
  return shape == ArrayShape::SingleOffset || shape == ArrayShape::JaggedOffset ||
         shape == ArrayShape::RectangularOffset;
}

// One pass over one stream; the reader itself stays stateless and reusable.
class GraphParser {
 public:
  // The limits are kept by reference and must outlive the parser.
  GraphParser(std::span<const std::uint8_t> bytes, const ReaderLimits& limits) : _in(bytes), _limits(limits) {}

  // Works once per parser, since it consumes the input and moves the document out.
  Document Run() {
    if (ReadRecordType("the header") != RecordType::SerializedStreamHeader) Fail("the stream does not start with a header");
    ReadHeader();
    for (;;) {
      const RecordType type = ReadRecordType("a top-level record");
      if (type == RecordType::MessageEnd) break;
      if (type == RecordType::BinaryLibrary) {
        ReadLibrary();
      } else if (IsObjectRecord(type)) {
        ReadObject(type, false, 0);
      } else {
        Fail(fmt::format("a {} record cannot stand at the top level", RecordTypeName(type)));
      }
    }
    if (!_in.AtEnd()) Fail(fmt::format("{} bytes follow the end record", _in.Remaining()));
    CheckReferences();
    return std::move(_document);
  }

 private:
  [[noreturn]] void Fail(std::string_view problem) const {
    throw NrbfException(fmt::format("At offset {}: {}", _in.Position(), problem));
  }

  RecordType ReadRecordType(std::string_view what) {
    // The tag byte is already consumed when a failure below is reported, so the offset in the
    // message is one past it.
    const std::uint8_t code = _in.ReadByte(what);
    if (!IsKnownRecord(code)) Fail(fmt::format("{} is not a known record type", code));
    const auto type = static_cast<RecordType>(code);
    if (type == RecordType::MethodCall || type == RecordType::MethodReturn) {
      Fail(fmt::format("{} records belong to remote calls, not to object graphs", RecordTypeName(type)));
    }
    return type;
  }

  void ReadHeader() {
    const ObjectId root = _in.ReadInt32("the root id");
    _in.ReadInt32("the header id");
    const std::int32_t major = _in.ReadInt32("the major version");
    const std::int32_t minor = _in.ReadInt32("the minor version");
    if (major != 1 || minor != 0) Fail(fmt::format("format version {}.{} is not 1.0", major, minor));
    if (root == 0) Fail("the header names no root object");
    // The root may be any later object, so its existence is checked in CheckReferences, not here.
    _document.SetRoot(root);
  }

  void ReadLibrary() {
    const std::int32_t id = _in.ReadInt32("a library id");
    std::string name = _in.ReadString("a library name");
    if (!_libraries.emplace(id, std::move(name)).second) Fail(fmt::format("library id {} is used twice", id));
  }

  const std::string& LibraryName(std::int32_t id) const {
    const auto found = _libraries.find(id);
    if (found == _libraries.end()) Fail(fmt::format("library {} is used before it is declared", id));
    return found->second;
  }

  ObjectId ReadObjectId(std::string_view what) {
    const ObjectId id = _in.ReadInt32(what);
    // Only 0 is refused; negative ids are accepted.
    if (id == 0) Fail(fmt::format("{} is 0", what));
    return id;
  }

  // Reads a count and refuses it before the caller reserves memory for it. `minimumBytesEach` is
  // the least input one item can take: at 1, a count of 1000 with 50 bytes left fails at once.
  // Callers pass 0 where a few bytes can stand for many items, as a run of nulls does.
  size_t ReadCount(std::string_view what, size_t minimumBytesEach) {
    const std::int32_t count = _in.ReadInt32(what);
    if (count < 0) Fail(fmt::format("{} is negative ({})", what, count));
    const auto result = static_cast<size_t>(count);
    if (result > _limits.maxValues) Fail(fmt::format("{} {} is beyond the limit of {}", what, count, _limits.maxValues));
    _in.Require(result * minimumBytesEach, what);
    return result;
  }

  // Keeps the total for the whole graph, which ReadCount cannot see. With a limit of 100, two
  // arrays of 60 each pass on their own, but the second brings the total to 120 and fails.
  void CountValues(size_t count) {
    _values += count;
    if (_values > _limits.maxValues) Fail(fmt::format("the graph holds more than {} values", _limits.maxValues));
  }

  void Store(ObjectId id, Object object) {
    if (_document.Objects().size() >= _limits.maxObjects) {
      Fail(fmt::format("the graph holds more than {} objects", _limits.maxObjects));
    }
    // Insert would refuse a duplicate as well, but checking here puts the stream offset in the
    // message.
    if (_document.Objects().count(id) != 0) Fail(fmt::format("object id {} is used twice", id));
    _document.Insert(id, std::move(object));
  }

  ObjectId ReadObject(RecordType type, bool embedded, int depth) {
    // The top level is depth 0 and each embedded object adds one, so a limit of 2 admits depths 0,
    // 1 and 2. This bounds the recursion, and with it the stack a deeply nested stream can use.
    if (depth > _limits.maxDepth) Fail(fmt::format("objects are nested deeper than {}", _limits.maxDepth));
    switch (type) {
      case RecordType::BinaryObjectString: {
        const ObjectId id = ReadObjectId("a string's id");
        Store(id, Object{embedded, StringObject{_in.ReadString("a string")}});
        return id;
      }
      case RecordType::BinaryArray:
      case RecordType::ArraySinglePrimitive:
      case RecordType::ArraySingleObject:
      case RecordType::ArraySingleString: return ReadArray(type, embedded, depth);
      // Callers have already checked the type with IsObjectRecord, so what remains here is one of
      // the class records.
      default: return ReadClass(type, embedded, depth);
    }
  }

  PrimitiveType ReadPrimitiveKind(std::string_view what) {
    const std::uint8_t code = _in.ReadByte(what);
    if (!IsValuePrimitive(code)) Fail(fmt::format("{} {} is not a primitive value kind", what, code));
    return static_cast<PrimitiveType>(code);
  }

  MemberType ReadAdditionalInfo(std::uint8_t kindCode) {
    if (kindCode > static_cast<std::uint8_t>(BinaryType::PrimitiveArray)) {
      Fail(fmt::format("{} is not a known member type", kindCode));
    }
    MemberType type;
    type.kind = static_cast<BinaryType>(kindCode);
    switch (type.kind) {
      case BinaryType::Primitive:
      case BinaryType::PrimitiveArray: type.primitive = ReadPrimitiveKind("a member's primitive kind"); break;
      case BinaryType::SystemClass: type.className = _in.ReadString("a member's class name"); break;
      case BinaryType::Class:
        type.className = _in.ReadString("a member's class name");
        type.library = LibraryName(_in.ReadInt32("a member's library id"));
        break;
      // No extra bytes follow the other kinds, so the class name and library stay empty.
      default: break;
    }
    return type;
  }

  // Yields the layout and, through `id`, the object's own id, which comes first in every class
  // record. A ClassWithId record names an earlier object instead of repeating the members, and
  // both objects then share one layout.
  std::shared_ptr<const ClassLayout> ReadLayout(RecordType type, ObjectId& id) {
    id = ReadObjectId("a class object's id");
    if (type == RecordType::ClassWithId) {
      const ObjectId metadataId = _in.ReadInt32("a metadata id");
      const auto found = _layouts.find(metadataId);
      if (found == _layouts.end()) Fail(fmt::format("metadata of object {} is used before it is written", metadataId));
      return found->second;
    }
    auto layout = std::make_shared<ClassLayout>();
    layout->name = _in.ReadString("a class name");
    const size_t count = ReadCount("a member count", 1);
    layout->memberNames.reserve(count);
    for (size_t i = 0; i < count; ++i) layout->memberNames.push_back(_in.ReadString("a member name"));
    layout->typed = type == RecordType::SystemClassWithMembersAndTypes || type == RecordType::ClassWithMembersAndTypes;
    if (layout->typed) {
      _in.Require(count, "member types");
      // The stream lists all the kind codes first and only then the additional info of each
      // member, so the two loops cannot be merged: three members arrive as kind, kind, kind, info,
      // info, info.
      std::vector<std::uint8_t> kinds;
      kinds.reserve(count);
      for (size_t i = 0; i < count; ++i) kinds.push_back(_in.ReadByte("a member type"));
      layout->memberTypes.reserve(count);
      for (const std::uint8_t kind : kinds) layout->memberTypes.push_back(ReadAdditionalInfo(kind));
    } else {
      // Without declared types each member counts as Object, which makes ReadMemberValue expect a
      // tagged record for it.
      layout->memberTypes.assign(count, MemberType{});
    }
    // The library id is the last part of the layout, after any member types; reading it sooner
    // would misplace everything that follows.
    if (type == RecordType::ClassWithMembers || type == RecordType::ClassWithMembersAndTypes) {
      layout->library = LibraryName(_in.ReadInt32("a class's library id"));
    }
    return layout;
  }

  ObjectId ReadClass(RecordType type, bool embedded, int depth) {
    ObjectId id = 0;
    ClassObject object;
    object.layout = ReadLayout(type, id);
    // Registered before the members are read, because a member may be an object of the same class
    // that names this id as its metadata, as the next node of a linked list would. An object that
    // reused a layout registers too, so its id serves later records equally well.
    _layouts[id] = object.layout;
    const auto& layout = *object.layout;
    // A ClassWithId record is a few bytes long yet can bring a large layout, so its members are
    // charged to the total before space is reserved.
    CountValues(layout.memberNames.size());
    object.values.reserve(layout.memberNames.size());
    for (size_t i = 0; i < layout.memberNames.size(); ++i) {
      object.values.push_back(ReadMemberValue(layout.memberTypes[i], depth));
    }
    // Stored only once its members are complete, so embedded objects enter the document ahead of
    // the one that holds them.
    Store(id, Object{embedded, std::move(object)});
    return id;
  }

  ObjectId ReadArray(RecordType type, bool embedded, int depth) {
    const ObjectId id = ReadObjectId("an array's id");
    ArrayObject array;
    size_t total = 0;
    if (type == RecordType::BinaryArray) {
      const std::uint8_t shape = _in.ReadByte("an array shape");
      if (shape > static_cast<std::uint8_t>(ArrayShape::RectangularOffset)) Fail(fmt::format("{} is not an array shape", shape));
      array.shape = static_cast<ArrayShape>(shape);
      const std::int32_t rank = _in.ReadInt32("an array rank");
      if (rank < 1 || rank > MaxArrayRank) Fail(fmt::format("array rank {} is outside 1 to {}", rank, MaxArrayRank));
      total = 1;
      for (std::int32_t i = 0; i < rank; ++i) {
        const size_t length = ReadCount("an array length", 0);
        array.lengths.push_back(static_cast<std::int32_t>(length));
        // Lengths 3 and 4 give 12, and a zero in any dimension keeps the total at 0 from there on.
        // Checking the limit after each step keeps the running product small before the next
        // multiplication.
        total = length == 0 || total == 0 ? 0 : total * length;
        if (total > _limits.maxValues) Fail(fmt::format("the array holds more than {} elements", _limits.maxValues));
      }
      if (IsOffsetShape(array.shape)) {
        for (std::int32_t i = 0; i < rank; ++i) array.lowerBounds.push_back(_in.ReadInt32("an array lower bound"));
      }
      array.elementType = ReadAdditionalInfo(_in.ReadByte("an array's element type"));
    } else {
      total = ReadCount("an array length", 0);
      array.lengths.push_back(static_cast<std::int32_t>(total));
      if (type == RecordType::ArraySinglePrimitive) {
        array.elementType = MemberType::Of(ReadPrimitiveKind("an array's primitive kind"));
      } else {
        // Strings and objects are both read as tagged records; the kind only records what the
        // array was declared to hold.
        array.elementType.kind = type == RecordType::ArraySingleString ? BinaryType::String : BinaryType::Object;
      }
    }
    ReadElements(array, total, depth);
    Store(id, Object{embedded, std::move(array)});
    return id;
  }

  // Fills the array up to `total`. Primitive elements are packed back to back without tags; other
  // elements are records, and a single null record may fill several slots.
  void ReadElements(ArrayObject& array, size_t total, int depth) {
    const bool primitive = array.elementType.kind == BinaryType::Primitive;
    // A thousand elements of at least 4 bytes each need 4000 bytes left, so a false length fails
    // before anything is reserved.
    if (primitive) _in.Require(total * PrimitiveCodec::MinimumSize(array.elementType.primitive), "array elements");
    CountValues(total);
    // Null runs let `total` exceed the bytes left, so the reservation is capped by the input and
    // the vector grows if it really needs more.
    array.elements.reserve(std::min(total, _in.Remaining()));
    while (array.elements.size() < total) {
      if (primitive) {
        array.elements.emplace_back(PrimitiveCodec::Read(_in, array.elementType.primitive, "an array element"));
        continue;
      }
      const RecordType type = ReadRecordType("an array element");
      // A library may be declared just ahead of the element that uses it; it fills no slot, so the
      // loop goes round again.
      if (type == RecordType::BinaryLibrary) {
        ReadLibrary();
      } else if (type == RecordType::ObjectNullMultiple || type == RecordType::ObjectNullMultiple256) {
        // The two null-run records differ in the width of their count: four bytes here, one byte
        // for the 256 form.
        const size_t count = type == RecordType::ObjectNullMultiple ? ReadCount("a null count", 0)
                                                                     : _in.ReadByte("a null count");
        // With 7 of 10 elements read, a run of 3 fits and a run of 4 fails. An empty run is
        // refused too, as it would fill nothing.
        if (count == 0 || count > total - array.elements.size()) {
          Fail(fmt::format("a run of {} nulls does not fit the {} elements left", count, total - array.elements.size()));
        }
        array.elements.insert(array.elements.end(), count, Null{});
      } else {
        array.elements.push_back(ReadRecordValue(type, depth));
      }
    }
  }

  // Reads one member: a bare value if it is declared primitive, otherwise a tagged record after
  // any library declarations. Null runs are not accepted here, because ReadRecordValue rejects
  // them; a member takes a single ObjectNull.
  Value ReadMemberValue(const MemberType& type, int depth) {
    if (type.kind == BinaryType::Primitive) return PrimitiveCodec::Read(_in, type.primitive, "a member value");
    for (;;) {
      const RecordType record = ReadRecordType("a member value");
      if (record != RecordType::BinaryLibrary) return ReadRecordValue(record, depth);
      ReadLibrary();
    }
  }

  Value ReadRecordValue(RecordType type, int depth) {
    switch (type) {
      case RecordType::ObjectNull: return Null{};
      case RecordType::MemberReference: return Reference{ReadObjectId("a reference")};
      case RecordType::MemberPrimitiveTyped:
        return PrimitiveCodec::Read(_in, ReadPrimitiveKind("a typed primitive's kind"), "a typed primitive");
      default:
        if (!IsObjectRecord(type)) Fail(fmt::format("a {} record cannot stand for a value", RecordTypeName(type)));
        // The nested object goes into the document under its own id, marked as embedded, and the
        // value keeps just a reference to it. Inline and referenced objects thus look alike to
        // whoever follows the value.
        return Reference{ReadObject(type, true, depth + 1)};
    }
  }

  void CheckReference(const Value& value) const {
    const auto* reference = std::get_if<Reference>(&value);
    if (reference != nullptr && _document.Objects().count(reference->id) == 0) {
      throw NrbfException(fmt::format("A reference names object {}, which the stream does not hold", reference->id));
    }
  }

  // Runs after the end record, when forward references have had their chance to be filled. Strings
  // hold no references and are passed over. The messages carry no offset, since the position is by
  // then the end of the stream.
  void CheckReferences() const {
    if (_document.Objects().count(_document.Root()) == 0) {
      throw NrbfException(fmt::format("The root object {} is not in the stream", _document.Root()));
    }
    for (const auto& [id, object] : _document.Objects()) {
      if (const auto* type = std::get_if<ClassObject>(&object.body)) {
        for (const Value& value : type->values) CheckReference(value);
      } else if (const auto* array = std::get_if<ArrayObject>(&object.body)) {
        for (const Value& value : array->elements) CheckReference(value);
      }
    }
  }

  ByteReader _in;
  const ReaderLimits& _limits;
  Document _document;
  // Library ids have their own map, so a library and an object may carry the same number.
  std::map<std::int32_t, std::string> _libraries;
  // Keyed by the id of each class object read so far, which is what a ClassWithId record names.
  std::map<ObjectId, std::shared_ptr<const ClassLayout>> _layouts;
  size_t _values = 0;
};

}  // namespace

// The bytes need to stay valid only during the call, as the document holds its own copies of names
// and text.
Document NrbfReader::Read(std::span<const std::uint8_t> bytes) const { return GraphParser(bytes, _limits).Run(); }

}  // namespace Engine::Serialization
