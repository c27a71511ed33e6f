#pragma once
// The text table: every text the game shows in words, in Russian and English,
// loaded once from the resource "Localization/UI".
#include <array>
#include <map>
#include <optional>
#include <string>

#include "game/settings/TypeLanguage.h"
#include "game/shell/Singleton.h"

namespace Localization {

class Localizator : public Core::Singleton<Localizator> {
 public:
  static constexpr const char* FILE_UI_TEXTS = "UI";
  static constexpr const char* PATH_LOCALIZATION_FILES = "Localization/";

  TypeLanguage language = TypeLanguage::RU;
  bool isLoad = false;

  // Chooses the language from the device, then loads the table.
  void Init();
  void Init(TypeLanguage newLanguage);
  void ChangeLanguage(TypeLanguage newLanguage) { language = newLanguage; }
  void LoadData();

  // The text of an id in the current language, or "" (logged) when it is missing or empty.
  static std::string GetText(const std::string& idText);

  // Text id -> {RU text, EN text}.
  using Table = std::map<std::string, std::array<std::string, 2>>;

  // The table outlives scenes and services; a new run of the game starts without it.
  static void ResetForNewRun() { uiTexts().clear(); }
  static Table& uiTexts();

  // Adds the lines of a table resource's text to `table`. The fault of the
  // first line that cannot be taken, if any; the lines before it stay added.
  static std::optional<std::string> ParseTable(const std::string& name, const std::string& text, Table& table);

 private:
  // False when a line of the resource is faulty; lines before the fault stay loaded.
  static bool LoadResource(const std::string& name);
};

}  // namespace Localization
