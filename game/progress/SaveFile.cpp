/*
 * Moves whole save files between memory and disk. Writes go through the settings store, and reads
 * wait for that store before looking at the disk. A missing file is an ordinary result, while a
 * failed read or write raises an exception.
 */
#include "game/progress/SaveFile.h"

#include <fmt/format.h>

#include "engine/core/AtomicFile.h"
#include "engine/core/Debug.h"
#include "engine/core/Runtime.h"
#include "engine/core/SettingsStore.h"
#include "game/progress/SaveFileException.h"

namespace SaveLoadSystem {

void SaveFile::Write(const std::string& fileName, const std::vector<std::uint8_t>& bytes) {
  std::string error;
  if (!Engine::Runtime::Current().Settings().SaveWith(fileName, std::string(bytes.begin(), bytes.end()), error))
    throw SaveFileException(error);
}

bool SaveFile::Read(const std::string& path, std::vector<std::uint8_t>& bytes) {
  // A save still on its way to the disk is read as it was saved.
  Engine::Runtime::Current().Settings().WaitUntilWritten();
  if (!Engine::AtomicFile::Exists(path)) return false;
  if (!Engine::AtomicFile::ReadBytes(path, bytes)) throw SaveFileException(fmt::format("cannot read '{}'", path));
  return true;
}

// Works from the bytes already in memory and leaves the file at `path` alone. Failure is only
// logged, so the load error being rethrown by the caller is not replaced.
void SaveFile::KeepDamaged(const std::string& path, const std::vector<std::uint8_t>& bytes) {
  const std::string copy = path + ".bad";
  std::string error;
  if (Engine::AtomicFile::WriteBytes(copy, bytes, error)) {
    Engine::Debug::LogWarning(fmt::format("The damaged save file is kept as '{}'", copy));
  } else {
    Engine::Debug::LogWarning(fmt::format("The damaged save file could not be kept aside: {}", error));
  }
}

}  // namespace SaveLoadSystem
