/*
 * Builds documents in memory, writes them with NrbfWriter and checks the result in two ways: by
 * reading it back with NrbfReader, and by comparing the bytes with a layout worked out by hand.
 * RichDocument supplies one varied graph that the round-trip tests share, each building a fresh
 * copy. The writer tests use small documents of their own, so that each byte can be accounted for
 * or a single wrong value made to fail. Objects are added before anything that refers to them,
 * because Add hands out the id that a Reference needs.
 */
#include <gtest/gtest.h>

#include <limits>
#include <memory>

#include "engine/serialization/NrbfReader.h"
#include "engine/serialization/NrbfWriter.h"
#include "tests/engine/serialization/StreamBuilder.h"

using namespace Engine::Serialization;

namespace {

// Names and types run in parallel: entry i of each describes member i, and an object's values must
// follow the same order. An empty library makes a system class, and typed = false leaves the
// member types out of the written record. The result is shared so that several objects can hold
// one layout.
std::shared_ptr<const ClassLayout> Layout(std::string name, std::string library, std::vector<std::string> names,
                                          std::vector<MemberType> types, bool typed = true) {
  return std::make_shared<const ClassLayout>(ClassLayout{std::move(name), std::move(library), typed, names, types});
}

// Builds a one-dimensional array whose length is taken from the elements. Braced initializers are
// evaluated left to right, so size() is read before the vector is moved; turning this into a call
// with parentheses would lose that guarantee.
ArrayObject Array(MemberType type, std::vector<Value> elements) {
  return ArrayObject{ArrayShape::Single, {static_cast<std::int32_t>(elements.size())}, {}, std::move(type), std::move(elements)};
}

// A graph touching every record the writer can choose: both class record kinds
// with and without types, reused metadata, embedded values, a shared string,
// each single-array kind, a rectangular offset array and null runs of each size.
Document RichDocument() {
  // Leaves come first and the root last, since each Reference takes an id returned by an earlier
  // Add. The writer numbers objects in its own way, so these ids need not match the ones in the
  // stream.
  Document document;
  const ObjectId text = document.Add(Object{false, StringObject{"shared ✓"}});
  const auto point = Layout("Point", "Geometry, Version=1.0.0.0", {"x", "y"},
                            {MemberType::Of(PrimitiveType::Single), MemberType::Of(PrimitiveType::Double)});
  const ObjectId first = document.Add(Object{true, ClassObject{point, {Primitive{PrimitiveType::Single, 1.5}, Primitive{PrimitiveType::Double, -2.25}}}});
  const ObjectId second = document.Add(Object{true, ClassObject{point, {Primitive{PrimitiveType::Single, 0.0}, Primitive{PrimitiveType::Double, 1e300}}}});
  const ObjectId points = document.Add(Object{false, Array(MemberType::Class("Point", "Geometry, Version=1.0.0.0"), {Reference{first}, Reference{second}})});
  const ObjectId bytes = document.Add(Object{false, Array(MemberType::Of(PrimitiveType::Byte), {Primitive{PrimitiveType::Byte, std::uint64_t{0}}, Primitive{PrimitiveType::Byte, std::uint64_t{255}}})});
  // Ends up with 307 elements: six here, 300 more nulls and a final boolean. The null at index 1
  // stands alone, while indexes 3 to 305 form one run of 303, too long for a one-byte count. The
  // value after the run shows whether its length was kept exactly.
  std::vector<Value> sparse{Reference{text}, Null{}, Primitive::Int32(7), Null{}, Null{}, Null{}};
  sparse.insert(sparse.end(), 300, Null{});
  sparse.push_back(Primitive{PrimitiveType::Boolean, true});
  const ObjectId objects = document.Add(Object{false, Array(MemberType{}, sparse)});
  const ObjectId strings = document.Add(Object{false, Array(MemberType{BinaryType::String}, {Reference{text}, Null{}})});
  // Lengths 2 and 1 give two elements, and the lower bounds start the first dimension at -1 and
  // the second at 5. The smallest Int64 checks that all 64 bits and the sign survive.
  const ObjectId grid = document.Add(Object{false, ArrayObject{ArrayShape::RectangularOffset, {2, 1}, {-1, 5},
                                                               MemberType::Of(PrimitiveType::Int64),
                                                               {Primitive{PrimitiveType::Int64, std::numeric_limits<std::int64_t>::min()},
                                                                Primitive{PrimitiveType::Int64, std::int64_t{42}}}}});
  // The one layout written without member types, so the kind of its Char value cannot come from
  // the class record and has to travel with the value.
  const auto loose = Layout("Loose", "", {"anything"}, {MemberType{}}, false);
  const ObjectId untyped = document.Add(Object{false, ClassObject{loose, {Primitive{PrimitiveType::Char, std::string("Ж")}}}});
  // Nine names, nine types and, below, nine values in the same order. "money" is declared as a
  // plain object, so its Decimal kind must be stored beside the value, whereas "when" has its kind
  // in the layout.
  const auto root = Layout("Root", "", {"name", "points", "bytes", "objects", "strings", "grid", "loose", "when", "money"},
                           {MemberType{BinaryType::String}, MemberType{BinaryType::ObjectArray},
                            MemberType{BinaryType::PrimitiveArray, PrimitiveType::Byte}, MemberType{BinaryType::ObjectArray},
                            MemberType{BinaryType::StringArray}, MemberType::SystemClass("System.Int64[,]"),
                            MemberType::SystemClass("Loose"), MemberType::Of(PrimitiveType::DateTime), MemberType{}});
  document.SetRoot(document.Add(Object{false, ClassObject{root, {Reference{text}, Reference{points}, Reference{bytes},
                                                                 Reference{objects}, Reference{strings}, Reference{grid},
                                                                 Reference{untyped},
                                                                 Primitive{PrimitiveType::DateTime, std::uint64_t{0x8000000000000001}},
                                                                 Primitive{PrimitiveType::Decimal, std::string("-12.50")}}}}));
  return document;
}

}  // namespace

// Compares two written streams rather than two documents, so object ids may differ between the
// built document and the one read back without failing the test.
TEST(NrbfRoundTrip, WritingWhatWasReadGivesTheSameBytes) {
  const auto bytes = NrbfWriter().Write(RichDocument());
  const Document read = NrbfReader().Read(bytes);
  EXPECT_EQ(NrbfWriter().Write(read), bytes);
}

// Equal bytes alone would not show that the reader understood them, so this follows references
// from the root by member name and checks the values and their kinds.
TEST(NrbfRoundTrip, ValuesSurviveWithTheirKinds) {
  const Document read = NrbfReader().Read(NrbfWriter().Write(RichDocument()));
  const ClassObject& root = read.ClassAt(read.Root(), "root");
  EXPECT_EQ(std::get<StringObject>(read.At(std::get<Reference>(*root.Member("name")).id).body).text, "shared ✓");
  EXPECT_EQ(std::get<Primitive>(*root.Member("money")), (Primitive{PrimitiveType::Decimal, std::string("-12.50")}));
  const ArrayObject& objects = read.ArrayAt(std::get<Reference>(*root.Member("objects")).id, "objects");
  ASSERT_EQ(objects.elements.size(), 307u);
  EXPECT_EQ(std::get<Primitive>(objects.elements[2]).AsInt32("element"), 7);
  // Index 305 is the last null of the long run and 306 the value right after it, so a run read one
  // too short or too long shows up here.
  EXPECT_TRUE(std::holds_alternative<Null>(objects.elements[305]));
  EXPECT_EQ(std::get<Primitive>(objects.elements[306]), (Primitive{PrimitiveType::Boolean, true}));
  const ArrayObject& grid = read.ArrayAt(std::get<Reference>(*root.Member("grid")).id, "grid");
  EXPECT_EQ(grid.lowerBounds, (std::vector<std::int32_t>{-1, 5}));
  EXPECT_EQ(std::get<std::int64_t>(std::get<Primitive>(grid.elements[0]).value), std::numeric_limits<std::int64_t>::min());
}

// The string is referenced from the root, the object array and the string array. A second copy in
// the stream would make rfind land later than find.
TEST(NrbfRoundTrip, StringsAreWrittenOnceAndReferencedAfter) {
  const auto bytes = NrbfWriter().Write(RichDocument());
  const std::string text(bytes.begin(), bytes.end());
  EXPECT_EQ(text.find("shared ✓"), text.rfind("shared ✓"));
}

TEST(NrbfRoundTrip, RepeatedClassesReuseTheirMetadata) {
  const auto bytes = NrbfWriter().Write(RichDocument());
  const std::string text(bytes.begin(), bytes.end());
  size_t count = 0;
  // The search is case-sensitive, so the member name "points" is not counted.
  for (size_t at = text.find("Point"); at != std::string::npos; at = text.find("Point", at + 1)) ++count;
  // Once in the array's element type, once in the first Point's record; the second is a ClassWithId.
  EXPECT_EQ(count, 2u);
}

TEST(NrbfWriter, LaysOutIdsAndRecordsAsTheStandardWriter) {
  // A root holding one embedded box and a reference to a second object: the
  // root is 1, the embedded box takes -2 in place, the referenced one 3 after the root.
  Document document;
  const auto box = Layout("Box", "", {"value"}, {MemberType::Of(PrimitiveType::Int32)});
  const ObjectId inner = document.Add(Object{true, ClassObject{box, {Primitive::Int32(5)}}});
  const ObjectId later = document.Add(Object{false, ClassObject{box, {Primitive::Int32(6)}}});
  const auto root = Layout("Pair", "", {"a", "b"}, {MemberType::SystemClass("Box"), MemberType::SystemClass("Box")});
  document.SetRoot(document.Add(Object{false, ClassObject{root, {Reference{inner}, Reference{later}}}}));

  // All member type bytes come before the extra type details: two 3s for system classes, then the
  // two class names. The embedded box is written in full inside the root. The last object record
  // carries its own id 3, borrows the layout from object -2 and so needs nothing more than its
  // value 6.
  const auto expected = Testing::StreamBuilder()
                            .Header(1)
                            .Record(RecordType::SystemClassWithMembersAndTypes).Int(1).Text("Pair").Int(2).Text("a").Text("b")
                            .Byte(3).Byte(3).Text("Box").Text("Box")
                            .IntBox(-2, 5)
                            .Record(RecordType::MemberReference).Int(3)
                            .Record(RecordType::ClassWithId).Int(3).Int(-2).Int(6)
                            .End()
                            .Bytes();
  EXPECT_EQ(NrbfWriter().Write(document), expected);
}

TEST(NrbfWriter, FoldsNullRunsByLength) {
  struct Case {
    size_t nulls;
    std::vector<std::uint8_t> encoding;
  };
  // Lengths on both sides of each change of record: one null has its own record, 2 to 255 use a
  // one-byte count, and from 256 on the count is a little-endian Int32, so 256 = 0x100 becomes 0,
  // 1, 0, 0.
  const Case cases[] = {{1, {0x0A}}, {2, {0x0D, 2}}, {255, {0x0D, 255}}, {256, {0x0E, 0, 1, 0, 0}}};
  for (const Case& c : cases) {
    Document document;
    document.SetRoot(document.Add(Object{false, Array(MemberType{}, std::vector<Value>(c.nulls, Null{}))}));
    const auto bytes = NrbfWriter().Write(document);
    // header (17), ArraySingleObject record with id and length (9), the nulls, MessageEnd.
    ASSERT_EQ(bytes.size(), 17 + 9 + c.encoding.size() + 1) << c.nulls;
    // The nulls start at 17 + 9 = 26 and stop before the single MessageEnd byte.
    EXPECT_EQ(std::vector<std::uint8_t>(bytes.begin() + 26, bytes.end() - 1), c.encoding) << c.nulls;
  }
}

// The value 1 would fit an Int32, yet the write must fail: the kind has to match the declared
// type, whatever the number.
TEST(NrbfWriter, RefusesValuesUnlikeTheirDeclaredType) {
  Document document;
  const auto box = Layout("Box", "", {"value"}, {MemberType::Of(PrimitiveType::Int32)});
  document.SetRoot(document.Add(Object{false, ClassObject{box, {Primitive{PrimitiveType::Int64, std::int64_t{1}}}}}));
  EXPECT_THROW(NrbfWriter().Write(document), NrbfException);
}

// The member is declared as a plain object, which accepts any reference, so what fails is looking
// up id 99, which was never added.
TEST(NrbfWriter, RefusesReferencesToMissingObjects) {
  Document document;
  const auto box = Layout("Holder", "", {"value"}, {MemberType{}});
  document.SetRoot(document.Add(Object{false, ClassObject{box, {Reference{99}}}}));
  EXPECT_THROW(NrbfWriter().Write(document), NrbfException);
}
