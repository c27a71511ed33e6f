/*
 * Converts the board between its list and the object graph that the NRBF reader and writer turn
 * from and into bytes. Writing builds the graph from the leaves up: kinds and records, their
 * array, the list, then the root. Reading walks down from the root, checks classes and libraries
 * against the layouts built in the constructor, and throws at the first mismatch. Those layouts
 * contain the library name, so a file naming another library is read through a temporary format
 * made for that name.
 */
#include "game/progress/MergeUnitsListFormat.h"

#include <fmt/format.h>

#include <bit>

#include "engine/serialization/NrbfException.h"
#include "engine/serialization/NrbfReader.h"
#include "engine/serialization/NrbfWriter.h"

using namespace Engine::Serialization;

namespace {

// These strings are written into the file and matched when reading, so changing one makes existing
// saves fail to load.
const char* const RecordClass = "MergeUnitData";
const char* const BoardClass = "MergeUnitsList";
const char* const KindClass = "WarriorType";
const char* const ListMember = "_mergeUnitsData";
const char* const CellMember = "<CellID>k__BackingField";
const char* const LevelMember = "<Level>k__BackingField";
const char* const AmountMember = "<Amount>k__BackingField";
const char* const KindMember = "<WarriorType>k__BackingField";

std::shared_ptr<const ClassLayout> Layout(std::string name, std::string library, std::vector<std::string> names,
                                          std::vector<MemberType> types) {
  return std::make_shared<const ClassLayout>(
      ClassLayout{std::move(name), std::move(library), true, std::move(names), std::move(types)});
}

std::string Describe(const ClassLayout& layout) {
  return layout.library.empty() ? layout.name : fmt::format("{} from '{}'", layout.name, layout.library);
}

// An absent member and one that holds no primitive end in the same exception; `what` names the
// object in the message.
std::int32_t IntMember(const ClassObject& object, const char* name, const std::string& what) {
  const Value* value = object.Member(name);
  const auto* primitive = value != nullptr ? std::get_if<Primitive>(value) : nullptr;
  if (primitive == nullptr) throw NrbfException(fmt::format("{} has no number {}", what, name));
  return primitive->AsInt32(fmt::format("{}.{}", what, name));
}

}  // namespace

// Appends the version suffix to a bare name. The wrapper type selects the other constructor, which
// takes a full name as it stands.
MergeUnitsListFormat::MergeUnitsListFormat(const std::string& libraryName)
    : MergeUnitsListFormat(FullLibraryName{libraryName + ", Version=0.0.0.0, Culture=neutral, PublicKeyToken=null"}) {}

// The argument's text has been moved out by the time _recordType is built, so that reads _library,
// which is declared first and therefore already set.
MergeUnitsListFormat::MergeUnitsListFormat(FullLibraryName library)
    : _library(std::move(library.text)), _recordType(MemberType::Class(RecordClass, _library)) {
  // The list belongs to no library of its own, but its generic class name spells out the record's
  // library, so this layout too fits one library name only.
  const std::string listClass = fmt::format("System.Collections.Generic.List`1[[{}, {}]]", RecordClass, _library);
  _boardLayout = Layout(BoardClass, _library, {ListMember}, {MemberType::SystemClass(listClass)});
  _listLayout = Layout(listClass, "", {"_items", "_size", "_version"},
                       {MemberType::Class(std::string(RecordClass) + "[]", _library),
                        MemberType::Of(PrimitiveType::Int32), MemberType::Of(PrimitiveType::Int32)});
  const auto number = MemberType::Of(PrimitiveType::Int32);
  _recordLayout = Layout(RecordClass, _library, {CellMember, LevelMember, AmountMember, KindMember},
                         {number, number, number, MemberType::Class(KindClass, _library)});
  _kindLayout = Layout(KindClass, _library, {"value__"}, {number});
}

// For example 3 records give 4, 5 give 8, and 8 stay at 8.
size_t MergeUnitsListFormat::Capacity(size_t count) { return count == 0 ? 0 : std::max<size_t>(4, std::bit_ceil(count)); }

std::vector<std::uint8_t> MergeUnitsListFormat::Write(const MergeUnitsList& list) const {
  return NrbfWriter().Write(ToDocument(list));
}

MergeUnitsList MergeUnitsListFormat::Read(std::span<const std::uint8_t> bytes) const {
  return FromDocument(NrbfReader().Read(bytes));
}

// The kind is an object of its own and goes in first, because the record refers to it by id.
ObjectId MergeUnitsListFormat::AddRecord(Document& document, const MergeUnitData& data) const {
  const ObjectId kind = document.Add(
      Object{true, ClassObject{_kindLayout, {Primitive::Int32(static_cast<std::int32_t>(data.WarriorType()))}}});
  return document.Add(Object{true, ClassObject{_recordLayout,
                                               {Primitive::Int32(data.CellID()), Primitive::Int32(data.Level()),
                                                Primitive::Int32(data.Amount()), Reference{kind}}}});
}

Document MergeUnitsListFormat::ToDocument(const MergeUnitsList& list) const {
  Document document;
  const auto* records = list.MergeUnitsDataList();
  // Stays null for a board that never had a record; a list that exists but is empty is written as
  // a list with a zero-length array, so the two remain distinct.
  Value listValue = Null{};
  if (records != nullptr) {
    ArrayObject items{ArrayShape::Single, {static_cast<std::int32_t>(Capacity(records->size()))}, {}, _recordType, {}};
    // Fills the array to its full capacity: 5 records give 8 elements, the last three being
    // default records, each with its own kind object.
    for (size_t i = 0; i < Capacity(records->size()); ++i) {
      items.elements.emplace_back(Reference{AddRecord(document, i < records->size() ? (*records)[i] : MergeUnitData())});
    }
    const ObjectId itemsId = document.Add(Object{false, std::move(items)});
    // A list built by Adds alone has changed once per record.
    const auto size = Primitive::Int32(static_cast<std::int32_t>(records->size()));
    listValue = Reference{document.Add(Object{false, ClassObject{_listLayout, {Reference{itemsId}, size, size}}})};
  }
  document.SetRoot(document.Add(Object{false, ClassObject{_boardLayout, {listValue}}}));
  return document;
}

// Follows a reference and accepts the object only if both class name and library match. Members
// are not compared here, so callers still check each one they read.
const ClassObject& MergeUnitsListFormat::ClassOf(const Document& document, const Value& value,
                                                 const ClassLayout& expected, const std::string& what) const {
  const auto* reference = std::get_if<Reference>(&value);
  if (reference == nullptr) throw NrbfException(fmt::format("{} is not an object", what));
  const ClassObject& object = document.ClassAt(reference->id, what);
  if (object.layout->name != expected.name || object.layout->library != expected.library) {
    throw NrbfException(fmt::format("{} is {}, not {}", what, Describe(*object.layout), Describe(expected)));
  }
  return object;
}

MergeUnitData MergeUnitsListFormat::ReadRecord(const Document& document, const Value& value, size_t index) const {
  const std::string what = fmt::format("Record {}", index);
  const ClassObject& record = ClassOf(document, value, *_recordLayout, what);
  const Value* kindValue = record.Member(KindMember);
  if (kindValue == nullptr) throw NrbfException(fmt::format("{} has no {}", what, KindMember));
  const ClassObject& kind = ClassOf(document, *kindValue, *_kindLayout, what + "'s kind");
  // Numbers are taken as stored: a negative cell or an unknown kind passes through to whoever uses
  // the record.
  return MergeUnitData::Unchecked(IntMember(record, CellMember, what), IntMember(record, LevelMember, what),
                                  IntMember(record, AmountMember, what),
                                  static_cast<WarriorType>(IntMember(kind, "value__", what + "'s kind")));
}

std::string MergeUnitsListFormat::LibraryOf(const Document& document) {
  const ClassObject& root = document.ClassAt(document.Root(), "The root object");
  // An empty library is refused as well, since the name found here is what the rest of the graph
  // is checked against.
  if (root.layout->name != BoardClass || root.layout->library.empty()) {
    throw NrbfException(fmt::format("The root object is {}, not {}", Describe(*root.layout), BoardClass));
  }
  return root.layout->library;
}

MergeUnitsList MergeUnitsListFormat::FromDocument(const Document& document) const {
  // Every class of the graph must then come from the library its root names.
  std::string library = LibraryOf(document);
  if (library == _library) return FromDocumentOfOwnLibrary(document);
  // The name from the file is already full, so it goes through the wrapper and gets no second
  // suffix.
  return MergeUnitsListFormat(FullLibraryName{std::move(library)}).FromDocumentOfOwnLibrary(document);
}

MergeUnitsList MergeUnitsListFormat::FromDocumentOfOwnLibrary(const Document& document) const {
  // The root's id is wrapped in a reference so that it passes the same check as the other objects.
  const ClassObject& board = ClassOf(document, Reference{document.Root()}, *_boardLayout, "The root object");
  const Value* listValue = board.Member(ListMember);
  if (listValue == nullptr) throw NrbfException(fmt::format("The root object has no {}", ListMember));
  if (std::holds_alternative<Null>(*listValue)) return MergeUnitsList();

  const ClassObject& list = ClassOf(document, *listValue, *_listLayout, ListMember);
  const std::int32_t size = IntMember(list, "_size", ListMember);
  // Called only for its check: the member must be a number, but its value is not used.
  IntMember(list, "_version", ListMember);
  const Value* itemsValue = list.Member("_items");
  const auto* itemsReference = itemsValue != nullptr ? std::get_if<Reference>(itemsValue) : nullptr;
  if (itemsReference == nullptr) throw NrbfException("The list has no array _items");
  const ArrayObject& items = document.ArrayAt(itemsReference->id, "The list's _items");
  if (items.lengths.size() != 1 || items.elementType != _recordType) {
    throw NrbfException(fmt::format("The list's _items is not a single array of {}", RecordClass));
  }
  // The negative test comes first, because the cast would turn -1 into a huge count. With 8
  // elements, sizes 0 to 8 pass and 9 is refused.
  if (size < 0 || static_cast<size_t>(size) > items.elements.size()) {
    throw NrbfException(fmt::format("The list's _size {} is outside its capacity {}", size, items.elements.size()));
  }
  std::vector<MergeUnitData> records;
  records.reserve(static_cast<size_t>(size));
  // Elements past _size are spare capacity and are never examined, so their content cannot make a
  // load fail.
  for (size_t i = 0; i < static_cast<size_t>(size); ++i) records.push_back(ReadRecord(document, items.elements[i], i));
  return MergeUnitsList(std::move(records));
}
