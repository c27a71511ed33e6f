#pragma once
// Reads an MS-NRBF stream into a Document. The input is never trusted: every
// length and count is checked against what remains and against the limits
// before anything is allocated, and any flaw raises NrbfException.
#include <cstddef>
#include <cstdint>
#include <span>

#include "engine/serialization/NrbfDocument.h"
#include "engine/serialization/NrbfException.h"

namespace Engine::Serialization {

struct ReaderLimits {
  size_t maxObjects = 100000;
  size_t maxValues = 1u << 20;  // class members and array elements, all objects together
  int maxDepth = 64;            // objects written inside other objects
};

class NrbfReader {
 public:
  explicit NrbfReader(ReaderLimits limits = {}) : _limits(limits) {}
  Document Read(std::span<const std::uint8_t> bytes) const;

 private:
  ReaderLimits _limits;
};

}  // namespace Engine::Serialization
