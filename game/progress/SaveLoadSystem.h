#pragma once
// Saves one record type to one file in the persistent data folder and loads it
// back, with the record's default value when there is no file yet.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/serialization/NrbfException.h"
#include "game/progress/SaveFile.h"
#include "game/progress/SaveFormat.h"

namespace SaveLoadSystem {

template <typename T, typename Format = typename SaveFormat<T>::Type>
class SaveLoadSystem {
 public:
  explicit SaveLoadSystem(const std::string& fileName, Format format = Format())
      : _fileName("/" + fileName + ".dat"), _format(std::move(format)) {}

  // Saves in one change with the settings store's unsaved changes (SaveFile::Write). Raises
  // SaveFileException when the file cannot be replaced; the old file then stays as it was until the
  // store's next save takes the new one with it.
  void SaveData(const T& data) const {
    // _fileName is made to follow the folder's path; without its separator it is the name inside the folder.
    SaveFile::Write(_fileName.substr(1), _format.Write(data));
    Engine::Debug::Log("Save completed!");
  }

  // Raises the codec's NrbfException for a damaged file, after keeping a copy of it aside.
  T GetLoadedData() const {
    const std::string path = FullPath();
    _loadedBytes.clear();
    if (!SaveFile::Read(path, _loadedBytes)) {
      Engine::Debug::Log("Default game data loaded!");
      return T();
    }
    try {
      T data = _format.Read(_loadedBytes);
      Engine::Debug::Log("Game data loaded!");
      return data;
    } catch (const Engine::Serialization::NrbfException&) {
      SaveFile::KeepDamaged(path, _loadedBytes);
      throw;
    }
  }

  // For a caller that could not use all of what it loaded: the file as the last load
  // read it goes aside as well, before the next save replaces it.
  void KeepLoadedFileAside() const { SaveFile::KeepDamaged(FullPath(), _loadedBytes); }

  std::string FullPath() const { return Engine::Application::PersistentDataPath() + _fileName; }

 private:
  std::string _fileName;
  Format _format;
  // What the last load read, for KeepLoadedFileAside; loading stays a reading operation to its callers.
  mutable std::vector<std::uint8_t> _loadedBytes;
};

}  // namespace SaveLoadSystem
