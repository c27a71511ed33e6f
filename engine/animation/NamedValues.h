#pragma once
// A handful of values by name, looked up by equal name in a short list: an
// animator asks for its few parameters every frame, and a list this short
// answers sooner than a tree of strings.
#include <algorithm>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Engine {

template <class T>
class NamedValues {
 public:
  const T* Find(std::string_view name) const {
    const auto* entry = EntryOf(_entries, name);
    return entry != nullptr ? &entry->second : nullptr;
  }
  bool Contains(std::string_view name) const { return EntryOf(_entries, name) != nullptr; }
  void Set(std::string_view name, T value) {
    if (auto* entry = EntryOf(_entries, name))
      entry->second = std::move(value);
    else
      _entries.emplace_back(std::string(name), std::move(value));
  }
  void Erase(std::string_view name) {
    std::erase_if(_entries, [&](const auto& entry) { return entry.first == name; });
  }
  void Clear() { _entries.clear(); }

 private:
  template <class Entries>
  static auto* EntryOf(Entries& entries, std::string_view name) {
    auto found = std::find_if(entries.begin(), entries.end(), [&](const auto& entry) { return entry.first == name; });
    return found != entries.end() ? &*found : nullptr;
  }

  std::vector<std::pair<std::string, T>> _entries;
};

}  // namespace Engine
