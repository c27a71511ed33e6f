#pragma once
// A bounds-checked cursor over little-endian bytes: every read first checks
// that enough input remains, so nothing is read or allocated past the end.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace Engine::Serialization {

class ByteReader {
 public:
  explicit ByteReader(std::span<const std::uint8_t> bytes) : _bytes(bytes) {}

  size_t Position() const { return _position; }
  size_t Remaining() const { return _bytes.size() - _position; }
  bool AtEnd() const { return _position == _bytes.size(); }
  // Fails unless `count` more bytes remain; `what` names the field for the message.
  void Require(size_t count, std::string_view what) const;

  std::uint8_t ReadByte(std::string_view what);
  std::int32_t ReadInt32(std::string_view what);
  // An unsigned little-endian integer of 1, 2, 4 or 8 bytes.
  std::uint64_t ReadUnsigned(size_t size, std::string_view what);
  double ReadDouble(std::string_view what);
  float ReadSingle(std::string_view what);
  // A 7-bit length-prefixed UTF-8 string.
  std::string ReadString(std::string_view what);
  // One UTF-8 encoded character, as its bytes.
  std::string ReadChar(std::string_view what);

 private:
  [[noreturn]] void Fail(std::string_view what, std::string_view problem) const;
  std::int32_t ReadLengthPrefix(std::string_view what);

  std::span<const std::uint8_t> _bytes;
  size_t _position = 0;
};

// Whether the bytes are well-formed UTF-8 (no overlongs, surrogates or values past U+10FFFF).
bool IsValidUtf8(std::string_view text);

}  // namespace Engine::Serialization
