#pragma once
// Writes a Document as MS-NRBF the way .NET's BinaryFormatter lays a graph out:
// the root first, referenced objects after it in the order they are met,
// object and library ids from one counter, embedded objects in place under
// negative ids, strings in place where first used, class metadata written once
// and then reused by id, and runs of nulls in arrays folded.
#include <cstdint>
#include <vector>

#include "engine/serialization/NrbfDocument.h"
#include "engine/serialization/NrbfException.h"

namespace Engine::Serialization {

class NrbfWriter {
 public:
  // Raises NrbfException when the document cannot be written (a reference to
  // a missing object, a value unlike its declared type, nesting past maxDepth).
  explicit NrbfWriter(int maxDepth = 64) : _maxDepth(maxDepth) {}
  std::vector<std::uint8_t> Write(const Document& document) const;

 private:
  int _maxDepth;
};

}  // namespace Engine::Serialization
