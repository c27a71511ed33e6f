/*
 * Decodes little-endian numbers and UTF-8 text from a byte span through one advancing position.
 * Reads check the remaining length through Require, and failures end in Fail, which throws with
 * the current offset and the caller's name for the field. Signed and floating-point reads
 * reinterpret the bits that ReadUnsigned assembles. Text is validated before the position moves
 * past it, so an encoding error reports where the text begins.
 */
#include "engine/serialization/ByteReader.h"

#include <fmt/format.h>

#include <bit>
#include <cstring>

#include "engine/serialization/NrbfException.h"

namespace Engine::Serialization {

void ByteReader::Fail(std::string_view what, std::string_view problem) const {
  throw NrbfException(fmt::format("At offset {}, {}: {}", _position, what, problem));
}

void ByteReader::Require(size_t count, std::string_view what) const {
  // Comparing with what is left, rather than adding `count` to the position, cannot wrap around
  // for a huge count.
  if (count > Remaining()) {
    Fail(what, fmt::format("the stream ends after {} more bytes, {} are needed", Remaining(), count));
  }
}

std::uint8_t ByteReader::ReadByte(std::string_view what) {
  Require(1, what);
  return _bytes[_position++];
}

std::uint64_t ByteReader::ReadUnsigned(size_t size, std::string_view what) {
  Require(size, what);
  std::uint64_t result = 0;
  // Bytes 34 12 become 0x34 | 0x12 << 8 = 0x1234. Each byte is widened before the shift, since a
  // shift of 32 or more would be undefined on a promoted int; `size` must not exceed 8.
  for (size_t i = 0; i < size; ++i) result |= std::uint64_t{_bytes[_position + i]} << (8 * i);
  _position += size;
  return result;
}

std::int32_t ByteReader::ReadInt32(std::string_view what) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(ReadUnsigned(4, what)));
}

double ByteReader::ReadDouble(std::string_view what) { return std::bit_cast<double>(ReadUnsigned(8, what)); }

float ByteReader::ReadSingle(std::string_view what) {
  return std::bit_cast<float>(static_cast<std::uint32_t>(ReadUnsigned(4, what)));
}

std::int32_t ByteReader::ReadLengthPrefix(std::string_view what) {
  // Seven bits per byte, low group first; the fifth byte may only carry the top four bits.
  std::uint32_t length = 0;
  // Bytes AC 02 give 0x2C + (2 << 7) = 300; the high bit of AC says another byte follows.
  for (int shift = 0; shift < 35; shift += 7) {
    const std::uint8_t part = ReadByte(what);
    // The mask covers the continuation bit too, so a fifth byte either fails here or ends the
    // prefix, and the result is never negative.
    if (shift == 28 && (part & 0xF8) != 0) Fail(what, "the length prefix is larger than 2^31 - 1");
    length |= std::uint32_t{part & 0x7Fu} << shift;
    if ((part & 0x80) == 0) return static_cast<std::int32_t>(length);
  }
  Fail(what, "the length prefix is longer than five bytes");
}

std::string ByteReader::ReadString(std::string_view what) {
  const auto length = static_cast<size_t>(ReadLengthPrefix(what));
  Require(length, what);
  std::string text(reinterpret_cast<const char*>(_bytes.data() + _position), length);
  if (!IsValidUtf8(text)) Fail(what, "the string is not valid UTF-8");
  _position += length;
  return text;
}

std::string ByteReader::ReadChar(std::string_view what) {
  Require(1, what);
  const std::uint8_t lead = _bytes[_position];
  // The lead byte's high bits give the length: 0xE2 >> 4 is 0xE, so three bytes. A continuation
  // byte such as 0x80 matches no pattern and gives 0.
  const size_t length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
  if (length == 0) Fail(what, "the character does not start a UTF-8 sequence");
  Require(length, what);
  std::string text(reinterpret_cast<const char*>(_bytes.data() + _position), length);
  if (!IsValidUtf8(text)) Fail(what, "the character is not valid UTF-8");
  _position += length;
  return text;
}

bool IsValidUtf8(std::string_view text) {
  size_t i = 0;
  while (i < text.size()) {
    const auto lead = static_cast<std::uint8_t>(text[i]);
    size_t length = 0;
    std::uint32_t point = 0;
    if (lead < 0x80) {
      ++i;
      continue;
    }
    if ((lead >> 5) == 0x6) {
      length = 2;
      point = lead & 0x1F;
    } else if ((lead >> 4) == 0xE) {
      length = 3;
      point = lead & 0x0F;
    } else if ((lead >> 3) == 0x1E) {
      length = 4;
      point = lead & 0x07;
    } else {
      return false;
    }
    if (i + length > text.size()) return false;
    for (size_t k = 1; k < length; ++k) {
      const auto next = static_cast<std::uint8_t>(text[i + k]);
      if ((next >> 6) != 0x2) return false;
      point = (point << 6) | (next & 0x3F);
    }
    // Indexed by sequence length, this holds the lowest code point that needs that many bytes. C0
    // 80 decodes to 0, which is below 0x80, so it is refused.
    static constexpr std::uint32_t Smallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (point < Smallest[length] || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF)) return false;
    i += length;
  }
  return true;
}

}  // namespace Engine::Serialization
