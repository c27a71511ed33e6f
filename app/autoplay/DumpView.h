#pragma once
// What a player could see on the screen, read from a state dump: the open
// scene, the buttons a tap would reach, the panels shown, stored settings.
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace Autoplay {

class DumpView {
 public:
  explicit DumpView(const nlohmann::ordered_json& dump) : _dump(dump) {}

  std::string Scene() const;
  // Shown, and a tap would reach its listeners.
  bool CanClick(std::string_view button) const;
  bool Sees(std::string_view button) const;
  bool Shows(std::string_view panel) const;
  int Setting(std::string_view key, int fallback) const;
  // A section of the dump, or null when the open scene has none.
  const nlohmann::ordered_json& Section(std::string_view name) const;

 private:
  const nlohmann::ordered_json& Button(std::string_view name) const;

  const nlohmann::ordered_json& _dump;
};

}  // namespace Autoplay
