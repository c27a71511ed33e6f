/*
 * Answers questions about one state dump, with every lookup going through Section, which yields a
 * shared null when a key is absent, so a missing section reads as no, empty or the fallback.
 */
#include "app/autoplay/DumpView.h"

namespace Autoplay {
namespace {
// Iterating or searching this null finds nothing, but value() on it throws, hence the is_object()
// checks in callers.
const nlohmann::ordered_json None;
}

std::string DumpView::Scene() const {
  const auto& scene = Section("scene");
  return scene.is_object() ? scene.value("name", std::string()) : std::string();
}

bool DumpView::CanClick(std::string_view button) const {
  const auto& found = Button(button);
  return found.is_object() && found.value("visible", false) && found.value("interactable", false);
}

bool DumpView::Sees(std::string_view button) const {
  const auto& found = Button(button);
  return found.is_object() && found.value("visible", false);
}

const nlohmann::ordered_json& DumpView::Button(std::string_view name) const {
  // The first entry with the name wins, even if a later duplicate is clickable.
  for (const auto& candidate : Section("buttons"))
    if (candidate.value("name", std::string()) == name) return candidate;
  return None;
}

bool DumpView::Shows(std::string_view panel) const {
  for (const auto& candidate : Section("panels"))
    if (candidate.value("name", std::string()) == panel) return true;
  return false;
}

int DumpView::Setting(std::string_view key, int fallback) const {
  const auto& settings = Section("settings");
  const auto found = settings.find(key);
  // A stored 1.5 or "1" gives the fallback.
  return found != settings.end() && found->is_number_integer() ? found->get<int>() : fallback;
}

const nlohmann::ordered_json& DumpView::Section(std::string_view name) const {
  const auto found = _dump.find(name);
  return found != _dump.end() ? *found : None;
}

}  // namespace Autoplay
