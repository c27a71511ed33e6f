/*
 * Appends bytes, integers and strings to a ByteWriter through chained calls, without checking that
 * records are complete or in order, so malformed streams can be built as easily as valid ones.
 * Bytes returns a copy of what has been written so far.
 */
#pragma once
// Hand-made MS-NRBF streams for the reader's tests, one field at a time.
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/serialization/ByteWriter.h"
#include "engine/serialization/NrbfTypes.h"

namespace Testing {

class StreamBuilder {
 public:
  StreamBuilder& Header(std::int32_t root = 1, std::int32_t major = 1, std::int32_t minor = 0) {
    return Record(Engine::Serialization::RecordType::SerializedStreamHeader).Int(root).Int(-1).Int(major).Int(minor);
  }
  StreamBuilder& Record(Engine::Serialization::RecordType type) { return Byte(static_cast<std::uint8_t>(type)); }
  StreamBuilder& Byte(std::uint8_t value) {
    _out.WriteByte(value);
    return *this;
  }
  StreamBuilder& Int(std::int32_t value) {
    _out.WriteInt32(value);
    return *this;
  }
  StreamBuilder& Text(std::string_view text) {
    _out.WriteString(text);
    return *this;
  }
  // A system class with one Int32 member "value".
  StreamBuilder& IntBox(std::int32_t id, std::int32_t value) {
    // After the name come the member count and the member name, then type byte 0 for a primitive
    // and 8 for Int32, and last the value.
    return Record(Engine::Serialization::RecordType::SystemClassWithMembersAndTypes)
        .Int(id).Text("Box").Int(1).Text("value").Byte(0).Byte(8).Int(value);
  }
  StreamBuilder& End() { return Record(Engine::Serialization::RecordType::MessageEnd); }
  std::vector<std::uint8_t> Bytes() const { return _out.Bytes(); }

 private:
  Engine::Serialization::ByteWriter _out;
};

}  // namespace Testing
