/*
 * Turns a Document into a byte stream in a single pass over its object graph. A queue holds the
 * objects to be written at top level, while strings and embedded objects are written by recursion
 * at the place that refers to them. Stream ids are handed out as objects are first met and
 * remembered, so a later reference to the same object becomes a MemberReference and cycles end.
 * Libraries and class layouts are remembered in the same way, so the order in which records are
 * emitted decides what a later record may refer back to.
 */
#include "engine/serialization/NrbfWriter.h"

#include <fmt/format.h>

#include <deque>
#include <map>
#include <string>

#include "engine/serialization/ByteWriter.h"
#include "engine/serialization/NrbfException.h"
#include "engine/serialization/PrimitiveCodec.h"

namespace Engine::Serialization {
namespace {

// These shapes carry one lower bound per rank in the stream, right after the lengths.
bool IsOffsetShape(ArrayShape shape) {
  return shape == ArrayShape::SingleOffset || shape == ArrayShape::JaggedOffset ||
         shape == ArrayShape::RectangularOffset;
}

// One pass over one document; the writer itself stays stateless and reusable.
class GraphEmitter {
 public:
  // Keeps a reference to the document and starts with empty id tables, so an emitter serves for
  // one Run while the document is alive.
  GraphEmitter(const Document& document, int maxDepth) : _document(document), _maxDepth(maxDepth) {}

  std::vector<std::uint8_t> Run() {
    // The root needs its id before anything is written, because the header names it. As the first
    // id taken from the counter it is 1.
    const ObjectId rootId = Assign(_document.Root(), false);
    _out.WriteByte(static_cast<std::uint8_t>(RecordType::SerializedStreamHeader));
    _out.WriteInt32(rootId);
    _out.WriteInt32(-1);
    _out.WriteInt32(1);
    _out.WriteInt32(0);
    _pending.push_back(_document.Root());
    // Writing an object may queue more, so the loop ends once no new object is met. Each queued
    // object starts again at depth 0, so a long chain of objects that are not embedded costs no
    // recursion.
    while (!_pending.empty()) {
      const ObjectId handle = _pending.front();
      _pending.pop_front();
      WriteObject(handle, 0);
    }
    _out.WriteByte(static_cast<std::uint8_t>(RecordType::MessageEnd));
    return _out.Take();
  }

 private:
  void Record(RecordType type) { _out.WriteByte(static_cast<std::uint8_t>(type)); }

  // Must run before the object's content is written, so that a reference back to it finds the id.
  // Both signs draw on one counter and no number is used twice: after root 1 and library 2, an
  // embedded object gets -3.
  ObjectId Assign(ObjectId handle, bool negative) {
    const ObjectId id = negative ? -++_counter : ++_counter;
    _ids[handle] = id;
    return id;
  }

  // Writes a BinaryLibrary record as a side effect when the name is new. A call made in the middle
  // of another record is therefore sound only if the library was declared before.
  std::int32_t LibraryId(const std::string& name) {
    const auto found = _libraries.find(name);
    if (found != _libraries.end()) return found->second;
    const std::int32_t id = ++_counter;
    _libraries.emplace(name, id);
    Record(RecordType::BinaryLibrary);
    _out.WriteInt32(id);
    _out.WriteString(name);
    return id;
  }

  // Libraries are declared before the record that first names them.
  void DeclareLibraries(const std::string& library, const std::vector<MemberType>& types) {
    if (!library.empty()) LibraryId(library);
    for (const MemberType& type : types) {
      if (type.kind == BinaryType::Class) LibraryId(type.library);
    }
  }

  // Expects the handle to have an id already; Run and WriteReference see to that. With a limit of
  // 64, depth 64 is still written and depth 65 raises.
  void WriteObject(ObjectId handle, int depth) {
    if (depth > _maxDepth) throw NrbfException(fmt::format("Objects are nested deeper than {}", _maxDepth));
    const Object& object = _document.At(handle);
    const ObjectId id = _ids.at(handle);
    if (const auto* text = std::get_if<StringObject>(&object.body)) {
      Record(RecordType::BinaryObjectString);
      _out.WriteInt32(id);
      _out.WriteString(text->text);
    } else if (const auto* type = std::get_if<ClassObject>(&object.body)) {
      WriteClass(*type, id, depth);
    } else {
      WriteArray(std::get<ArrayObject>(object.body), id, depth);
    }
  }

  // Values are matched to member types by index, so names, types and values must agree in number
  // before the first byte of the class goes out.
  void WriteClass(const ClassObject& object, ObjectId id, int depth) {
    const ClassLayout& layout = *object.layout;
    if (object.values.size() != layout.memberNames.size() || layout.memberTypes.size() != layout.memberNames.size()) {
      throw NrbfException(fmt::format("Class {} has {} members but {} values", layout.name, layout.memberNames.size(),
                                      object.values.size()));
    }
    // Has to come before the class record starts, or LibraryId would drop a BinaryLibrary record
    // in among its fields.
    DeclareLibraries(layout.library, layout.memberTypes);
    // A layout already in the stream is named by the id of the object that first carried it,
    // leaving only the values to write.
    if (const ObjectId metadataId = WrittenLayout(layout); metadataId != 0) {
      Record(RecordType::ClassWithId);
      _out.WriteInt32(id);
      _out.WriteInt32(metadataId);
    } else {
      WriteLayout(layout, id);
    }
    for (size_t i = 0; i < object.values.size(); ++i) WriteValue(object.values[i], layout.memberTypes[i], depth);
  }

  // Compares addresses first and contents second, so equal layouts held in separate objects share
  // their metadata. Zero can mean "not written" because the counter is raised before use and never
  // yields 0 as an id.
  ObjectId WrittenLayout(const ClassLayout& layout) const {
    for (const auto& [written, id] : _layouts) {
      if (written == &layout || *written == layout) return id;
    }
    return 0;
  }

  void WriteLayout(const ClassLayout& layout, ObjectId id) {
    const bool system = layout.library.empty();
    if (layout.typed) {
      Record(system ? RecordType::SystemClassWithMembersAndTypes : RecordType::ClassWithMembersAndTypes);
    } else {
      Record(system ? RecordType::SystemClassWithMembers : RecordType::ClassWithMembers);
    }
    _out.WriteInt32(id);
    _out.WriteString(layout.name);
    _out.WriteInt32(static_cast<std::int32_t>(layout.memberNames.size()));
    for (const std::string& name : layout.memberNames) _out.WriteString(name);
    if (layout.typed) {
      // All the kind bytes come first and the additional infos follow as a second run, so the two
      // loops can't be merged.
      for (const MemberType& type : layout.memberTypes) _out.WriteByte(static_cast<std::uint8_t>(type.kind));
      for (const MemberType& type : layout.memberTypes) WriteAdditionalInfo(type);
    }
    // Finds the id declared by WriteClass, so only the number is written here.
    if (!system) _out.WriteInt32(LibraryId(layout.library));
    // Registered before the member values are written, so an embedded object of the same class
    // inside this one can already use ClassWithId.
    _layouts.emplace_back(&layout, id);
  }

  // String, Object, ObjectArray and StringArray need nothing beyond their kind byte and write
  // nothing here.
  void WriteAdditionalInfo(const MemberType& type) {
    switch (type.kind) {
      case BinaryType::Primitive:
      case BinaryType::PrimitiveArray: _out.WriteByte(static_cast<std::uint8_t>(type.primitive)); break;
      case BinaryType::SystemClass: _out.WriteString(type.className); break;
      case BinaryType::Class:
        _out.WriteString(type.className);
        _out.WriteInt32(LibraryId(type.library));
        break;
      default: break;
    }
  }

  void WriteArray(const ArrayObject& array, ObjectId id, int depth) {
    size_t total = array.lengths.empty() ? 0 : 1;
    // A negative length counts as 0. Lengths 2 and 3 call for 6 elements, and an array without
    // lengths must have none.
    for (const std::int32_t length : array.lengths) total *= static_cast<size_t>(std::max(length, 0));
    if (total != array.elements.size()) {
      throw NrbfException(fmt::format("An array of {} elements holds {} values", total, array.elements.size()));
    }
    const BinaryType kind = array.elementType.kind;
    // The compact records hold one length and no shape or rank, so they fit only a plain array of
    // one dimension. Other shapes, and element kinds such as Class, take the general BinaryArray
    // record.
    const bool single = array.shape == ArrayShape::Single && array.lengths.size() == 1;
    if (single && (kind == BinaryType::Primitive || kind == BinaryType::Object || kind == BinaryType::String)) {
      Record(kind == BinaryType::Primitive ? RecordType::ArraySinglePrimitive
             : kind == BinaryType::Object  ? RecordType::ArraySingleObject
                                           : RecordType::ArraySingleString);
      _out.WriteInt32(id);
      _out.WriteInt32(array.lengths[0]);
      if (kind == BinaryType::Primitive) _out.WriteByte(static_cast<std::uint8_t>(array.elementType.primitive));
    } else {
      DeclareLibraries({}, {array.elementType});
      Record(RecordType::BinaryArray);
      _out.WriteInt32(id);
      _out.WriteByte(static_cast<std::uint8_t>(array.shape));
      _out.WriteInt32(static_cast<std::int32_t>(array.lengths.size()));
      for (const std::int32_t length : array.lengths) _out.WriteInt32(length);
      if (IsOffsetShape(array.shape)) {
        if (array.lowerBounds.size() != array.lengths.size()) throw NrbfException("An offset array needs one lower bound per rank");
        for (const std::int32_t bound : array.lowerBounds) _out.WriteInt32(bound);
      }
      _out.WriteByte(static_cast<std::uint8_t>(kind));
      WriteAdditionalInfo(array.elementType);
    }
    WriteElements(array, depth);
  }

  // Nulls are counted and held back until another element or the end. The elements null, null, x,
  // null give a run of two, x, then a single ObjectNull.
  void WriteElements(const ArrayObject& array, int depth) {
    size_t nulls = 0;
    for (const Value& element : array.elements) {
      // A null among primitives is not folded: it goes on to WriteValue, which raises because the
      // element is not of the declared type.
      if (std::holds_alternative<Null>(element) && array.elementType.kind != BinaryType::Primitive) {
        ++nulls;
        continue;
      }
      WriteNulls(nulls);
      nulls = 0;
      WriteValue(element, array.elementType, depth);
    }
    // Writes the run that reaches the end of the array, which no later element would flush.
    WriteNulls(nulls);
  }

  // Picks the shortest form: 2 to 255 nulls fit a count byte, while 256 or more need a 32-bit
  // count.
  void WriteNulls(size_t count) {
    if (count == 0) return;
    if (count == 1) {
      Record(RecordType::ObjectNull);
    } else if (count < 256) {
      Record(RecordType::ObjectNullMultiple256);
      _out.WriteByte(static_cast<std::uint8_t>(count));
    } else {
      Record(RecordType::ObjectNullMultiple);
      _out.WriteInt32(static_cast<std::int32_t>(count));
    }
  }

  void WriteValue(const Value& value, const MemberType& type, int depth) {
    // A declared primitive is written bare, without a record byte or type code, so its type must
    // match the declaration exactly or the bytes after it would be misread.
    if (type.kind == BinaryType::Primitive) {
      const auto* primitive = std::get_if<Primitive>(&value);
      if (primitive == nullptr || primitive->type != type.primitive) {
        throw NrbfException(fmt::format("A value declared {} is not one", PrimitiveTypeName(type.primitive)));
      }
      PrimitiveCodec::Write(_out, *primitive);
    } else if (const auto* primitive = std::get_if<Primitive>(&value)) {
      Record(RecordType::MemberPrimitiveTyped);
      _out.WriteByte(static_cast<std::uint8_t>(primitive->type));
      PrimitiveCodec::Write(_out, *primitive);
    } else if (const auto* reference = std::get_if<Reference>(&value)) {
      WriteReference(reference->id, depth);
    } else {
      Record(RecordType::ObjectNull);
    }
  }

  // Called at the first and every later use of an object; the id lookup comes first so that its
  // content is written only once.
  void WriteReference(ObjectId handle, int depth) {
    if (const auto found = _ids.find(handle); found != _ids.end()) {
      Record(RecordType::MemberReference);
      _out.WriteInt32(found->second);
      return;
    }
    const Object& object = _document.At(handle);
    const bool text = std::holds_alternative<StringObject>(object.body);
    if (text || object.embedded) {
      // Strings get positive ids and embedded objects negative ones.
      Assign(handle, !text);
      WriteObject(handle, depth + 1);
      return;
    }
    Record(RecordType::MemberReference);
    // The id is fixed now although the object is written later from the queue, so this is a
    // forward reference.
    _out.WriteInt32(Assign(handle, false));
    _pending.push_back(handle);
  }

  const Document& _document;
  int _maxDepth;
  ByteWriter _out;
  std::int32_t _counter = 0;
  std::map<ObjectId, ObjectId> _ids;  // document handle -> id in the stream
  std::map<std::string, std::int32_t> _libraries;
  // Points at layouts reached through the document, paired with the id of the object that carried
  // each one.
  std::vector<std::pair<const ClassLayout*, ObjectId>> _layouts;
  std::deque<ObjectId> _pending;
};

}  // namespace

// A fresh emitter per call keeps ids and tables from leaking from one document into the next.
std::vector<std::uint8_t> NrbfWriter::Write(const Document& document) const {
  return GraphEmitter(document, _maxDepth).Run();
}

}  // namespace Engine::Serialization
