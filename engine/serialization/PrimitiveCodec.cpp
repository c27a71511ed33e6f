/*
 * Converts single primitive values between stream bytes and the Primitive variant. Read and Write
 * mirror each other through a few held types: bool, std::string for Char and Decimal, double for
 * both floating kinds, and 64-bit signed or unsigned integers for the rest. A change to the held
 * type or width of a kind must be made on both sides.
 */
#include "engine/serialization/PrimitiveCodec.h"

#include <fmt/format.h>

#include "engine/serialization/NrbfException.h"

namespace Engine::Serialization {
namespace {

// The default covers Double, Int64, UInt64, TimeSpan and DateTime. Char and Decimal vary in length
// and also land there, so they must be handled before calling this.
size_t FixedSize(PrimitiveType type) {
  switch (type) {
    case PrimitiveType::Boolean:
    case PrimitiveType::Byte:
    case PrimitiveType::SByte: return 1;
    case PrimitiveType::Int16:
    case PrimitiveType::UInt16: return 2;
    case PrimitiveType::Int32:
    case PrimitiveType::UInt32:
    case PrimitiveType::Single: return 4;
    default: return 8;
  }
}

// Moves the value's sign bit to bit 63 and shifts back, which copies it downwards. For size 1 the
// shift is 56: 0xFF becomes -1 and 0x7F stays 127. Size must be 1 to 8, as 0 would shift by the
// full 64 bits.
std::int64_t SignExtend(std::uint64_t bits, size_t size) {
  const unsigned shift = static_cast<unsigned>(64 - 8 * size);
  return static_cast<std::int64_t>(bits << shift) >> shift;
}

// Raises when the variant disagrees with the declared kind, instead of converting. The reference
// points into the primitive and lives only as long as it does.
template <typename T>
const T& Held(const Primitive& primitive) {
  const T* held = std::get_if<T>(&primitive.value);
  if (held == nullptr) {
    throw NrbfException(fmt::format("A {} primitive holds a value of another kind", PrimitiveTypeName(primitive.type)));
  }
  return *held;
}

}  // namespace

// A character can be a single byte, and a Decimal is stored as a string whose length prefix alone
// takes one.
size_t PrimitiveCodec::MinimumSize(PrimitiveType type) {
  return type == PrimitiveType::Char || type == PrimitiveType::Decimal ? 1 : FixedSize(type);
}

Primitive PrimitiveCodec::Read(ByteReader& in, PrimitiveType type, std::string_view what) {
  switch (type) {
    // Any nonzero byte reads as true, though Write emits only 0 or 1.
    case PrimitiveType::Boolean: return {type, in.ReadByte(what) != 0};
    case PrimitiveType::Char: return {type, in.ReadChar(what)};
    case PrimitiveType::Decimal: return {type, in.ReadString(what)};
    case PrimitiveType::Double: return {type, in.ReadDouble(what)};
    // Widening to double is exact, so the narrowing in Write gives back the same number.
    case PrimitiveType::Single: return {type, static_cast<double>(in.ReadSingle(what))};
    case PrimitiveType::SByte:
    case PrimitiveType::Int16:
    case PrimitiveType::Int32:
    case PrimitiveType::Int64:
    case PrimitiveType::TimeSpan: return {type, SignExtend(in.ReadUnsigned(FixedSize(type), what), FixedSize(type))};
    case PrimitiveType::Byte:
    case PrimitiveType::UInt16:
    case PrimitiveType::UInt32:
    case PrimitiveType::UInt64:
    case PrimitiveType::DateTime: return {type, in.ReadUnsigned(FixedSize(type), what)};
    case PrimitiveType::Null:
    case PrimitiveType::String: break;
  }
  // Null, String and codes without an enumerator, such as 4, end up here.
  throw NrbfException(fmt::format("At offset {}, {}: {} is not a primitive value kind", in.Position(), what,
                                  static_cast<int>(type)));
}

void PrimitiveCodec::Write(ByteWriter& out, const Primitive& value) {
  switch (value.type) {
    case PrimitiveType::Boolean: out.WriteByte(Held<bool>(value) ? 1 : 0); return;
    case PrimitiveType::Char: out.WriteRaw(Held<std::string>(value)); return;
    case PrimitiveType::Decimal: out.WriteString(Held<std::string>(value)); return;
    case PrimitiveType::Double: out.WriteDouble(Held<double>(value)); return;
    case PrimitiveType::Single: out.WriteSingle(static_cast<float>(Held<double>(value))); return;
    case PrimitiveType::SByte:
    case PrimitiveType::Int16:
    case PrimitiveType::Int32:
    case PrimitiveType::Int64:
    case PrimitiveType::TimeSpan:
      // The cast keeps the two's complement bits, so negative numbers survive and SignExtend
      // restores them on reading.
      out.WriteUnsigned(static_cast<std::uint64_t>(Held<std::int64_t>(value)), FixedSize(value.type));
      return;
    case PrimitiveType::Byte:
    case PrimitiveType::UInt16:
    case PrimitiveType::UInt32:
    case PrimitiveType::UInt64:
    case PrimitiveType::DateTime: out.WriteUnsigned(Held<std::uint64_t>(value), FixedSize(value.type)); return;
    case PrimitiveType::Null:
    case PrimitiveType::String: break;
  }
  throw NrbfException(fmt::format("{} is not a primitive value kind", static_cast<int>(value.type)));
}

}  // namespace Engine::Serialization
