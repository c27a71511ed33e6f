/*
 * Feeds byte streams to NrbfReader and checks the documents it builds and the errors it raises.
 * StreamBuilder puts streams together record by record, including ones that break the format,
 * while one test takes its stream from NrbfWriter and cuts it at each length. Failing reads go
 * through ReadError, which turns the exception into text, so a test can look for a fragment of the
 * message. The tests on nesting and reused metadata read the same bytes under different
 * ReaderLimits, on either side of what the stream needs.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/serialization/NrbfReader.h"
#include "engine/serialization/NrbfWriter.h"
#include "tests/engine/serialization/StreamBuilder.h"
#include "tests/support/CaseName.h"

using namespace Engine::Serialization;
using Testing::StreamBuilder;

namespace {

// Returns the reader's message, or "(no error)" when the read succeeds, so one string covers both
// outcomes. Only NrbfException is caught; any other exception type leaves the helper and fails the
// calling test.
std::string ReadError(const std::vector<std::uint8_t>& bytes, ReaderLimits limits = {}) {
  try {
    NrbfReader(limits).Read(bytes);
  } catch (const NrbfException& error) {
    return error.what();
  }
  return "(no error)";
}

// Header naming object 1 as root, then that object, with no end record: callers add End()
// themselves or append a faulty record first. The chain yields a reference to a temporary builder,
// so the return type must stay a value.
StreamBuilder BoxStream() { return StreamBuilder().Header(1).IntBox(1, 42); }

}  // namespace

TEST(NrbfReader, ReadsAHandMadeStream) {
  const Document document = NrbfReader().Read(BoxStream().End().Bytes());
  const ClassObject& box = document.ClassAt(document.Root(), "root");
  EXPECT_EQ(box.layout->name, "Box");
  EXPECT_EQ(std::get<Primitive>(*box.Member("value")).AsInt32("value"), 42);
}

// The holder's one member is declared as a plain object (type byte 2), so its value is the next
// record. A library record comes first here, and the reader must register it and go on to find the
// member value after it. The item's negative id marks it as embedded, and it can still be looked
// up by that id.
TEST(NrbfReader, LibraryRecordsMayStandBeforeAnEmbeddedObject) {
  const auto bytes = StreamBuilder()
                         .Header(1)
                         .Record(RecordType::SystemClassWithMembersAndTypes).Int(1).Text("Holder").Int(1).Text("item").Byte(2)
                         .Record(RecordType::BinaryLibrary).Int(2).Text("Late")
                         .Record(RecordType::ClassWithMembersAndTypes).Int(-3).Text("Item").Int(0).Int(2)
                         .End()
                         .Bytes();
  const Document document = NrbfReader().Read(bytes);
  const Object& item = document.At(-3);
  EXPECT_TRUE(item.embedded);
  EXPECT_EQ(std::get<ClassObject>(item.body).layout->library, "Late");
}

// The message is a fragment that must occur somewhere in the error text, not the whole text, so
// wording around it may change freely.
struct MalformedCase {
  const char* name;
  std::vector<std::uint8_t> bytes;
  const char* message;
};

class NrbfReaderMalformed : public ::testing::TestWithParam<MalformedCase> {};

// A stream that reads without error fails here too, since "(no error)" contains none of the
// expected fragments.
TEST_P(NrbfReaderMalformed, FailsWithAClearMessage) {
  EXPECT_NE(ReadError(GetParam().bytes).find(GetParam().message), std::string::npos)
      << GetParam().name << ": " << ReadError(GetParam().bytes);
}

// Several numbers are worked out from the bytes. A length prefix holds seven bits per byte, low
// bits first: four 0xFF bytes give 28 one bits, and a fifth byte of 0x07 makes 2^31 - 1, while
// 0x0F makes 2^32 - 1 and is out of range. An array of 100000 Int32 values needs 400000 bytes. The
// 0x10000 by 0x10000 array has 2^32 elements, a product that would wrap to 0 in 32 bits. Cases
// ending in "are needed" declare more data than the stream holds, whereas "beyond the limit" cases
// break a configured bound.
INSTANTIATE_TEST_SUITE_P(
    Streams, NrbfReaderMalformed,
    ::testing::Values(
        MalformedCase{"empty", {}, "the stream ends"},
        MalformedCase{"no header", StreamBuilder().IntBox(1, 0).End().Bytes(), "does not start with a header"},
        MalformedCase{"other version", StreamBuilder().Header(1, 2, 0).End().Bytes(), "version 2.0"},
        MalformedCase{"no end record", BoxStream().Bytes(), "the stream ends"},
        MalformedCase{"trailing bytes", BoxStream().End().Byte(0).Bytes(), "1 bytes follow the end record"},
        MalformedCase{"unknown record", BoxStream().Byte(19).End().Bytes(), "19 is not a known record type"},
        MalformedCase{"remote call", BoxStream().Byte(21).End().Bytes(), "remote calls"},
        MalformedCase{"value at top level", BoxStream().Record(RecordType::ObjectNull).End().Bytes(), "cannot stand at the top level"},
        MalformedCase{"root missing", StreamBuilder().Header(5).IntBox(1, 0).End().Bytes(), "root object 5"},
        MalformedCase{"no root", StreamBuilder().Header(0).End().Bytes(), "names no root"},
        MalformedCase{"dangling reference",
                      StreamBuilder().Header(1).Record(RecordType::ArraySingleObject).Int(1).Int(1)
                          .Record(RecordType::MemberReference).Int(7).End().Bytes(),
                      "object 7"},
        MalformedCase{"duplicate id", BoxStream().IntBox(1, 1).End().Bytes(), "object id 1 is used twice"},
        MalformedCase{"undeclared library",
                      StreamBuilder().Header(1).Record(RecordType::ClassWithMembersAndTypes).Int(1).Text("A").Int(0).Int(9).End().Bytes(),
                      "library 9 is used before"},
        MalformedCase{"unknown metadata", StreamBuilder().Header(1).Record(RecordType::ClassWithId).Int(1).Int(4).End().Bytes(),
                      "metadata of object 4"},
        MalformedCase{"string longer than the stream",
                      StreamBuilder().Header(1).Record(RecordType::BinaryObjectString).Int(1).Byte(0xFF).Byte(0xFF).Byte(0xFF)
                          .Byte(0xFF).Byte(0x07).End().Bytes(),
                      "2147483647 are needed"},
        MalformedCase{"length prefix past 2^31",
                      StreamBuilder().Header(1).Record(RecordType::BinaryObjectString).Int(1).Byte(0xFF).Byte(0xFF).Byte(0xFF)
                          .Byte(0xFF).Byte(0x0F).End().Bytes(),
                      "larger than 2^31 - 1"},
        MalformedCase{"invalid UTF-8", StreamBuilder().Header(1).Record(RecordType::BinaryObjectString).Int(1).Byte(2).Byte(0xC0)
                                           .Byte(0x80).End().Bytes(),
                      "not valid UTF-8"},
        MalformedCase{"huge member count",
                      StreamBuilder().Header(1).Record(RecordType::SystemClassWithMembers).Int(1).Text("A").Int(0x7FFFFFFF).End().Bytes(),
                      "beyond the limit"},
        MalformedCase{"member count past the stream",
                      StreamBuilder().Header(1).Record(RecordType::SystemClassWithMembers).Int(1).Text("A").Int(1000).End().Bytes(),
                      "1000 are needed"},
        MalformedCase{"negative member count",
                      StreamBuilder().Header(1).Record(RecordType::SystemClassWithMembers).Int(1).Text("A").Int(-1).End().Bytes(),
                      "negative"},
        MalformedCase{"primitive array past the stream",
                      StreamBuilder().Header(1).Record(RecordType::ArraySinglePrimitive).Int(1).Int(100000).Byte(8).End().Bytes(),
                      "400000 are needed"},
        MalformedCase{"null run past the limit",
                      StreamBuilder().Header(1).Record(RecordType::ArraySingleObject).Int(1).Int(0x40000000)
                          .Record(RecordType::ObjectNullMultiple).Int(0x40000000).End().Bytes(),
                      "beyond the limit"},
        MalformedCase{"null run past the array",
                      StreamBuilder().Header(1).Record(RecordType::ArraySingleObject).Int(1).Int(2)
                          .Record(RecordType::ObjectNullMultiple256).Byte(3).End().Bytes(),
                      "a run of 3 nulls"},
        MalformedCase{"null run in a class",
                      StreamBuilder().Header(1).Record(RecordType::SystemClassWithMembersAndTypes).Int(1).Text("A").Int(1).Text("m")
                          .Byte(2).Record(RecordType::ObjectNullMultiple256).Byte(2).End().Bytes(),
                      "cannot stand for a value"},
        MalformedCase{"bad primitive kind",
                      StreamBuilder().Header(1).Record(RecordType::ArraySinglePrimitive).Int(1).Int(0).Byte(4).End().Bytes(),
                      "4 is not a primitive value kind"},
        MalformedCase{"bad member type",
                      StreamBuilder().Header(1).Record(RecordType::SystemClassWithMembersAndTypes).Int(1).Text("A").Int(1).Text("m")
                          .Byte(8).End().Bytes(),
                      "8 is not a known member type"},
        MalformedCase{"rank zero",
                      StreamBuilder().Header(1).Record(RecordType::BinaryArray).Int(1).Byte(0).Int(0).End().Bytes(),
                      "rank 0"},
        MalformedCase{"bad shape", StreamBuilder().Header(1).Record(RecordType::BinaryArray).Int(1).Byte(6).End().Bytes(),
                      "6 is not an array shape"},
        MalformedCase{"element count past the limit",
                      StreamBuilder().Header(1).Record(RecordType::BinaryArray).Int(1).Byte(2).Int(2).Int(0x10000).Int(0x10000)
                          .End().Bytes(),
                      "more than 1048576 elements"}),
    Testing::ByName());

// The document holds an embedded object, a string and a class with declared member types, so the
// cuts fall inside ids, lengths, names and values as well as between records. No proper prefix may
// pass as a shorter valid stream.
TEST(NrbfReader, EveryCutOfAValidStreamFails) {
  Document document;
  const auto layout = std::make_shared<const ClassLayout>(
      ClassLayout{"Pair", "Lib", true, {"a", "b"}, {MemberType::Class("Pair", "Lib"), MemberType{BinaryType::String}}});
  const ObjectId inner = document.Add(Object{true, ClassObject{layout, {Null{}, Null{}}}});
  const ObjectId text = document.Add(Object{false, StringObject{"text"}});
  document.SetRoot(document.Add(Object{false, ClassObject{layout, {Reference{inner}, Reference{text}}}}));
  const auto bytes = NrbfWriter().Write(document);
  // Runs from the empty stream up to one byte short of the full one. The uncut bytes are read
  // after the loop to show that the failures come from the cuts alone.
  for (size_t length = 0; length < bytes.size(); ++length) {
    const std::vector<std::uint8_t> cut(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(length));
    EXPECT_THROW(NrbfReader().Read(cut), NrbfException) << "cut at " << length;
  }
  EXPECT_NO_THROW(NrbfReader().Read(bytes));
}

// Each node's single member is declared as an object, so the next node's record is read while the
// previous one is still open. That makes 70 levels, over the default limit of 64 but within the 80
// given in the second read.
TEST(NrbfReader, NestingDeeperThanTheLimitFails) {
  StreamBuilder stream;
  stream.Header(1);
  for (int depth = 0; depth < 70; ++depth) {
    stream.Record(RecordType::SystemClassWithMembersAndTypes).Int(depth + 1).Text("Node").Int(1).Text("next").Byte(2);
  }
  // The innermost node still waits for its member value, so one null closes all 70 nodes before
  // the end record.
  stream.Record(RecordType::ObjectNull).End();
  EXPECT_NE(ReadError(stream.Bytes()).find("nested deeper than 64"), std::string::npos);
  EXPECT_EQ(ReadError(stream.Bytes(), ReaderLimits{100000, 1u << 20, 80}), "(no error)");
}

TEST(NrbfReader, ReusedMetadataCountsAgainstTheValueLimit) {
  // Nine bytes per ClassWithId record stand for a whole layout's worth of values.
  StreamBuilder stream;
  stream.Header(1).IntBox(1, 0);
  // Each record gives its own id, then the id of the object whose layout it borrows, here always
  // 1, then the one Int32 value that this layout calls for.
  for (int id = 2; id <= 20; ++id) stream.Record(RecordType::ClassWithId).Int(id).Int(1).Int(id);
  stream.End();
  // The box and its 19 followers make 20 objects with one value each. A value limit of 20 is
  // therefore just enough and 19 is one too few. The last read leaves ample room for values, so
  // the object limit of 10 is what stops it.
  EXPECT_EQ(ReadError(stream.Bytes(), ReaderLimits{100000, 20, 64}), "(no error)");
  EXPECT_NE(ReadError(stream.Bytes(), ReaderLimits{100000, 19, 64}).find("more than 19 values"), std::string::npos);
  EXPECT_NE(ReadError(stream.Bytes(), ReaderLimits{10, 1000, 64}).find("more than 10 objects"), std::string::npos);
}
