#pragma once
// The disk side of a save file: whole-file reads, crash-safe replacement, and
// keeping a damaged file aside so a failed load never destroys the player's data.
#include <cstdint>
#include <string>
#include <vector>

namespace SaveLoadSystem {

class SaveFile {
 public:
  // Replaces the file `fileName` of the persistent data folder in one change
  // with the settings store's unsaved changes (what a purchase paid, what a
  // sale refunded), so a kill never leaves one without the other. Raises
  // SaveFileException; the file then goes with the store's next save. A store
  // that writes in the background takes it at once and reports a failure itself.
  static void Write(const std::string& fileName, const std::vector<std::uint8_t>& bytes);
  // Reads what was last saved, once the store has written it. False when there
  // is no file; raises SaveFileException when one exists but cannot be read.
  static bool Read(const std::string& path, std::vector<std::uint8_t>& bytes);
  // Copies what a load could not use to path + ".bad", replacing an older copy; a failure is only logged.
  static void KeepDamaged(const std::string& path, const std::vector<std::uint8_t>& bytes);
};

}  // namespace SaveLoadSystem
