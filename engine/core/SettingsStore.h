#pragma once
// The key-value store of what the player changes and what the game remembers:
// integers, floats and strings, kept in one JSON file in the persistent data
// folder. Writes replace the file atomically; the engine flushes the store at
// the end of every frame in which it changed and at quit. Another file of the
// folder can be saved together with the store (SaveWith): the two then reach
// the disk as one change that a kill cannot split. A store made to write in
// the background hands its saves to a BackgroundWriter and reports the
// writes that failed at the end of a later frame.
#include <map>
#include <memory>
#include <string>
#include <variant>

#include "engine/core/BackgroundWriter.h"
#include "engine/core/FileJournal.h"

namespace Engine {

class SettingsStore {
 public:
  using Value = std::variant<int, float, std::string>;
  static constexpr const char* FileName = "settings.json";

  // Loads the store of `folder`, after finishing a save that a kill
  // interrupted (FileJournal). A damaged or unreadable file (a folder of that
  // name too) is logged, kept aside as "settings.json.bad", and the store
  // starts empty.
  explicit SettingsStore(std::string folder, bool writeInBackground = false);

  int GetInt(const std::string& key, int defaultValue = 0) const;
  float GetFloat(const std::string& key, float defaultValue = 0.0f) const;
  std::string GetString(const std::string& key, const std::string& defaultValue = "") const;
  void SetInt(const std::string& key, int value);
  void SetFloat(const std::string& key, float value);
  void SetString(const std::string& key, const std::string& value);
  bool HasKey(const std::string& key) const;
  void DeleteKey(const std::string& key);
  void DeleteAll();

  // Writes the store now (temporary file, flush, rename), with any file still
  // waiting to be saved with it, or hands that to the background writer. False
  // when it could not.
  bool Save();
  // Writes `content` to the file `fileName` of the store's folder and the
  // store's unsaved changes as one change. When that fails the file waits and
  // goes with the store's next save, so the two are never written apart.
  // False, with `error`, when it failed; a background write always takes it,
  // once no other change waits behind the one on its way to the disk.
  bool SaveWith(const std::string& fileName, std::string content, std::string& error);
  void FlushIfChanged();
  // Returns once everything saved so far is on the disk or has failed (and
  // then been reported): for quitting, and for anything that reads or removes
  // a file of the folder itself.
  void WaitUntilWritten();
  bool HasUnsavedChanges() const;
  const std::map<std::string, Value>& Values() const { return _values; }
  std::string FilePath() const;

 private:
  void Load();
  template <class T>
  T Get(const std::string& key, const T& defaultValue) const;
  void Set(const std::string& key, Value value);
  std::string Serialized() const;
  bool Commit(bool withStore, std::string& error);
  void ReportBackgroundFailures();

  std::string _folder;
  FileJournal _journal;
  std::unique_ptr<BackgroundWriter> _writer;  // none: every save is written at once
  // Files whose save with the store failed, by name: their newest content.
  std::map<std::string, std::string> _waitingFiles;
  std::map<std::string, Value> _values;
  bool _changed = false;
  bool _lastSaveFailed = false;
};

// Static access to the running engine's store.
class Settings {
 public:
  static int GetInt(const std::string& key, int defaultValue = 0);
  static float GetFloat(const std::string& key, float defaultValue = 0.0f);
  static std::string GetString(const std::string& key, const std::string& defaultValue = "");
  static void SetInt(const std::string& key, int value);
  static void SetFloat(const std::string& key, float value);
  static void SetString(const std::string& key, const std::string& value);
  static bool HasKey(const std::string& key);
  static void DeleteKey(const std::string& key);
  static void DeleteAll();
  static void Save();
};

}  // namespace Engine
