#pragma once
// Appends little-endian values and 7-bit length-prefixed strings to a byte buffer.
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace Engine::Serialization {

class ByteWriter {
 public:
  void WriteByte(std::uint8_t value) { _bytes.push_back(value); }
  void WriteInt32(std::int32_t value) { WriteUnsigned(static_cast<std::uint32_t>(value), 4); }
  // The low `size` bytes of `value`, least significant first.
  void WriteUnsigned(std::uint64_t value, size_t size);
  void WriteDouble(double value);
  void WriteSingle(float value);
  void WriteString(std::string_view text);
  void WriteRaw(std::string_view bytes);

  const std::vector<std::uint8_t>& Bytes() const { return _bytes; }
  std::vector<std::uint8_t> Take() { return std::move(_bytes); }

 private:
  std::vector<std::uint8_t> _bytes;
};

}  // namespace Engine::Serialization
