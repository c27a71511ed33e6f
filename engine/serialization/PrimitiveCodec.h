#pragma once
// How each primitive kind is laid out in the stream, shared by reader and writer.
#include <string_view>

#include "engine/serialization/ByteReader.h"
#include "engine/serialization/ByteWriter.h"
#include "engine/serialization/NrbfDocument.h"

namespace Engine::Serialization {

class PrimitiveCodec {
 public:
  // `type` must be a value kind (see IsValuePrimitive).
  static Primitive Read(ByteReader& in, PrimitiveType type, std::string_view what);
  static void Write(ByteWriter& out, const Primitive& value);
  // The smallest number of bytes one value of the kind takes.
  static size_t MinimumSize(PrimitiveType type);
};

}  // namespace Engine::Serialization
