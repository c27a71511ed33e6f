/*
 * Appends numbers to a growing byte vector, least significant byte first, with floats written as
 * their bit patterns and strings placed behind a 7-bit length prefix.
 */
#include "engine/serialization/ByteWriter.h"

#include <bit>

namespace Engine::Serialization {

void ByteWriter::WriteUnsigned(std::uint64_t value, size_t size) {
  for (size_t i = 0; i < size; ++i) _bytes.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

void ByteWriter::WriteDouble(double value) { WriteUnsigned(std::bit_cast<std::uint64_t>(value), 8); }

void ByteWriter::WriteSingle(float value) { WriteUnsigned(std::bit_cast<std::uint32_t>(value), 4); }

void ByteWriter::WriteString(std::string_view text) {
  auto length = static_cast<std::uint32_t>(text.size());
  // A length of 300 writes AC (its low seven bits plus the continuation bit), then 300 >> 7 = 2 as
  // the final byte 02.
  while (length >= 0x80) {
    WriteByte(static_cast<std::uint8_t>(length | 0x80));
    length >>= 7;
  }
  WriteByte(static_cast<std::uint8_t>(length));
  WriteRaw(text);
}

void ByteWriter::WriteRaw(std::string_view bytes) { _bytes.insert(_bytes.end(), bytes.begin(), bytes.end()); }

}  // namespace Engine::Serialization
