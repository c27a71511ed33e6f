/*
 * Holds the settings in memory as a map and moves them to and from one JSON file. Construction
 * recovers the journal and then loads; setters change only the map and raise _changed. Saves meet
 * in Commit, which gathers the waiting files and the serialized map into one list and either
 * writes it at once or submits it to the background writer. Errors of background writes surface
 * later, when FlushIfChanged or WaitUntilWritten collects them. The static Settings functions
 * forward to the store of the current runtime.
 */
#include "engine/core/SettingsStore.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "engine/core/AtomicFile.h"
#include "engine/core/Debug.h"
#include "engine/core/Runtime.h"

namespace Engine {

SettingsStore::SettingsStore(std::string folder, bool writeInBackground)
    : _folder(std::move(folder)), _journal(_folder) {
  // Has to run before Load, which would otherwise read the file as it was before the interrupted
  // save was finished.
  _journal.Recover();
  Load();
  // The callback captures its own copy of the journal instead of this store, so the writer touches
  // none of the store's members through it.
  if (writeInBackground)
    _writer = std::make_unique<BackgroundWriter>(
        [journal = _journal](const std::vector<FileJournal::Entry>& entries, std::string& error) {
          return journal.Commit(entries, error);
        });
}

std::string SettingsStore::FilePath() const { return _folder + "/" + FileName; }

void SettingsStore::Load() {
  const std::string path = FilePath();
  if (!AtomicFile::Exists(path)) return;  // no store yet
  try {
    std::string text;
    if (!AtomicFile::Read(path, text)) throw std::runtime_error("it cannot be read");
    const auto json = nlohmann::json::parse(text);
    if (!json.is_object()) throw std::runtime_error("the top level is not an object");
    // Filled apart from _values and moved over only after the last key has passed, so one bad key
    // rejects the whole file instead of leaving half of it loaded.
    std::map<std::string, Value> values;
    for (const auto& [key, value] : json.items()) {
      if (value.is_number_integer()) {
        const auto number = value.get<long long>();
        // The number is read as 64 bits so that a value beyond int is noticed before the cast:
        // 3000000000 throws here and the file is set aside.
        if (number < INT32_MIN || number > INT32_MAX) throw std::runtime_error("'" + key + "' is out of range");
        values[key] = static_cast<int>(number);
      } else if (value.is_number_float()) {
        values[key] = value.get<float>();
      } else if (value.is_string()) {
        values[key] = value.get<std::string>();
      } else {
        // Booleans, nulls, arrays and nested objects end up here, since Value has no alternative
        // for them.
        throw std::runtime_error("'" + key + "' is neither a number nor a text");
      }
    }
    _values = std::move(values);
  } catch (const std::exception& error) {
    // Once renamed, the damaged file is out of the way of the next save, which would otherwise
    // replace it.
    const std::string kept = path + ".bad";
    const bool moved = AtomicFile::Rename(path, kept);
    Debug::LogError(fmt::format("The settings file '{}' is damaged ({}); {} and the game starts with default settings",
                                path, error.what(), moved ? "it was kept as '" + kept + "'" : "it could not be moved"));
    _values.clear();
  }
}

template <class T>
T SettingsStore::Get(const std::string& key, const T& defaultValue) const {
  // A key stored with another type reads as absent.
  auto found = _values.find(key);
  if (found == _values.end()) return defaultValue;
  // Numbers are not converted either: GetFloat on a key that holds the integer 3 returns the
  // default, not 3.0, so a key has to be read with the type it was set with.
  const T* value = std::get_if<T>(&found->second);
  return value != nullptr ? *value : defaultValue;
}

int SettingsStore::GetInt(const std::string& key, int defaultValue) const { return Get(key, defaultValue); }
float SettingsStore::GetFloat(const std::string& key, float defaultValue) const { return Get(key, defaultValue); }
std::string SettingsStore::GetString(const std::string& key, const std::string& defaultValue) const {
  return Get(key, defaultValue);
}

void SettingsStore::Set(const std::string& key, Value value) {
  auto found = _values.find(key);
  // Storing an equal value does not raise _changed, so a setting assigned every frame causes no
  // save. Variants holding different types are unequal, so replacing the integer 1 with the float
  // 1.0 does count as a change.
  if (found != _values.end() && found->second == value) return;
  _values[key] = std::move(value);
  _changed = true;
}

void SettingsStore::SetInt(const std::string& key, int value) { Set(key, value); }
void SettingsStore::SetFloat(const std::string& key, float value) { Set(key, value); }
void SettingsStore::SetString(const std::string& key, const std::string& value) { Set(key, value); }
bool SettingsStore::HasKey(const std::string& key) const { return _values.count(key) > 0; }

void SettingsStore::DeleteKey(const std::string& key) {
  if (_values.erase(key) > 0) _changed = true;
}

void SettingsStore::DeleteAll() {
  // Has to be checked before the map is cleared; emptying an already empty store is no change.
  if (!_values.empty()) _changed = true;
  _values.clear();
}

std::string SettingsStore::Serialized() const {
  // A default json value is null, and an empty store written that way would be rejected by Load,
  // which requires an object.
  nlohmann::json json = nlohmann::json::object();
  for (const auto& [key, value] : _values) {
    // Through a reference: clang 14 lets no lambda capture a structured binding.
    nlohmann::json& slot = json[key];
    // Each value takes the JSON type of its variant alternative. A float 2 is written as 2.0, so
    // Load brings it back as a float and not as an integer.
    std::visit([&slot](const auto& v) { slot = v; }, value);
  }
  return json.dump(2) + "\n";
}

// True means written, or only submitted when there is a writer. A direct write that fails returns
// before anything is cleared, so the waiting files and _changed stay as they were and the next
// save carries the same changes again.
bool SettingsStore::Commit(bool withStore, std::string& error) {
  std::vector<FileJournal::Entry> entries;
  for (const auto& [name, content] : _waitingFiles) entries.push_back({name, content});
  if (withStore) entries.push_back({FileName, Serialized()});
  if (_writer) {
    _writer->Submit(std::move(entries));
  } else {
    if (!_journal.Commit(entries, error)) return false;
    // Reset here for direct writes only; with a writer the outcome is not known yet, and
    // ReportBackgroundFailures sets the flag.
    _lastSaveFailed = false;
  }
  _waitingFiles.clear();
  if (withStore) _changed = false;
  return true;
}

bool SettingsStore::HasUnsavedChanges() const {
  // Submitting clears the store's own marks, so a change whose background write failed can be seen
  // only through the writer.
  return _changed || !_waitingFiles.empty() || (_writer && _writer->HasFailedChanges());
}

// A failure is told once; the next success ends it.
void SettingsStore::ReportBackgroundFailures() {
  const std::vector<std::string> errors = _writer->TakeErrors();
  if (!errors.empty() && !_lastSaveFailed)
    Debug::LogError(fmt::format("The settings could not be saved: {}", errors.front()));
  // Renewed after the test above, which needs the previous outcome. An absence of new errors is
  // not yet a success: while the writer still holds failed changes the flag stays up, and a
  // repeated failure is not logged again.
  _lastSaveFailed = !errors.empty() || _writer->HasFailedChanges();
}

bool SettingsStore::Save() {
  std::string error;
  // Includes the store even when nothing in it changed, unlike SaveWith.
  if (Commit(true, error)) return true;
  if (!_lastSaveFailed) Debug::LogError(fmt::format("The settings could not be saved: {}", error));
  _lastSaveFailed = true;
  return false;
}

bool SettingsStore::SaveWith(const std::string& fileName, std::string content, std::string& error) {
  if (_writer) _writer->WaitForRoom();
  // Keyed by file name, so new content replaces an older version still waiting after a failed
  // save.
  _waitingFiles[fileName] = std::move(content);
  // The store goes along only when it has unsaved changes; otherwise just this file and any others
  // still waiting are committed.
  return Commit(_changed, error);
}

void SettingsStore::FlushIfChanged() {
  // Earlier errors are collected before Save submits anything new. Failed background changes count
  // as unsaved, so they lead to another Save here.
  if (_writer) ReportBackgroundFailures();
  if (HasUnsavedChanges()) Save();
}

void SettingsStore::WaitUntilWritten() {
  // Without a writer each save finishes inside its own call, so there is nothing to wait for.
  if (!_writer) return;
  _writer->WaitUntilIdle();
  ReportBackgroundFailures();
}

int Settings::GetInt(const std::string& key, int defaultValue) { return Runtime::Current().Settings().GetInt(key, defaultValue); }
float Settings::GetFloat(const std::string& key, float defaultValue) {
  return Runtime::Current().Settings().GetFloat(key, defaultValue);
}
std::string Settings::GetString(const std::string& key, const std::string& defaultValue) {
  return Runtime::Current().Settings().GetString(key, defaultValue);
}
void Settings::SetInt(const std::string& key, int value) { Runtime::Current().Settings().SetInt(key, value); }
void Settings::SetFloat(const std::string& key, float value) { Runtime::Current().Settings().SetFloat(key, value); }
void Settings::SetString(const std::string& key, const std::string& value) {
  Runtime::Current().Settings().SetString(key, value);
}
bool Settings::HasKey(const std::string& key) { return Runtime::Current().Settings().HasKey(key); }
void Settings::DeleteKey(const std::string& key) { Runtime::Current().Settings().DeleteKey(key); }
void Settings::DeleteAll() { Runtime::Current().Settings().DeleteAll(); }
void Settings::Save() { Runtime::Current().Settings().Save(); }

}  // namespace Engine
