#pragma once
// Saves one record type to one file in the persistent data folder and loads it
// back, with the record's default value when there is no file yet.
#include <string>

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
    std::vector<std::uint8_t> bytes;
    if (!SaveFile::Read(path, bytes)) {
      Engine::Debug::Log("Default game data loaded!");
      return T();
    }
    try {
      T data = _format.Read(bytes);
      Engine::Debug::Log("Game data loaded!");
      return data;
    } catch (const Engine::Serialization::NrbfException&) {
      SaveFile::KeepDamaged(path, bytes);
      throw;
    }
  }

  std::string FullPath() const { return Engine::Application::PersistentDataPath() + _fileName; }

 private:
  std::string _fileName;
  Format _format;
};

}  // namespace SaveLoadSystem
