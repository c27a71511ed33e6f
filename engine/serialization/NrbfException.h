#pragma once
// Raised when a byte stream is not a well-formed MS-NRBF object graph, or a
// graph is not of the shape a typed mapping expects. The message says what and where.
#include "engine/core/Exceptions.h"

namespace Engine::Serialization {

class NrbfException : public Engine::Exception {
 public:
  using Engine::Exception::Exception;
  const char* Kind() const noexcept override { return "SerializationException"; }
};

}  // namespace Engine::Serialization
