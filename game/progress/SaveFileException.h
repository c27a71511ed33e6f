#pragma once
// Raised when a save file cannot be written or read from disk (as opposed to
// being malformed, which the codec reports).
#include "engine/core/Exceptions.h"

namespace SaveLoadSystem {

class SaveFileException : public Engine::Exception {
 public:
  using Engine::Exception::Exception;
  const char* Kind() const noexcept override { return "IOException"; }
};

}  // namespace SaveLoadSystem
