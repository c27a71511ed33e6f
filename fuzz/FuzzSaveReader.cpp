// Any input: the board mapping and the generic reader either succeed or raise
// NrbfException; nothing else may escape, crash or allocate without bound. What
// the reader accepts, the writer rewrites into a stream that reads back and
// rewrites to the very same bytes.
#include <cstdint>
#include <cstdlib>
#include <span>

#include "engine/serialization/NrbfReader.h"
#include "engine/serialization/NrbfWriter.h"
#include "game/progress/MergeUnitsListFormat.h"

using namespace Engine::Serialization;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
  const std::span<const std::uint8_t> bytes(data, size);
  try {
    MergeUnitsListFormat().Read(bytes);
  } catch (const NrbfException&) {
  }
  std::vector<std::uint8_t> rewritten;
  try {
    rewritten = NrbfWriter().Write(NrbfReader().Read(bytes));
  } catch (const NrbfException&) {
    return 0;
  }
  if (NrbfWriter().Write(NrbfReader().Read(rewritten)) != rewritten) std::abort();
  return 0;
}
