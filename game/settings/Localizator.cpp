/*
 * Fills one static table from a semicolon-separated resource and answers text lookups from it.
 * Both Init overloads set the language before calling LoadData, which does nothing once isLoad is
 * set. LoadResource reads the text and ParseTable adds it line by line. The table is static while
 * the language belongs to the instance, so GetText can run without an instance. Faults in the data
 * are logged, not thrown.
 */
#include "game/settings/Localizator.h"

#include <fmt/format.h>

#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Resources.h"
#include "game/shell/LogManager.h"

namespace Localization {
namespace {

// The designation printed in lookup errors.
constexpr const char* TableName = "Localization/UI";

// Text with n separators gives n + 1 pieces: "a;;b" gives "a", "" and "b", and empty text gives
// one empty piece. Keeping the empty ones holds later fields at their index.
std::vector<std::string> SplitKeepingEmpty(const std::string& text, char separator) {
  std::vector<std::string> pieces;
  size_t start = 0;
  for (size_t at = text.find(separator); at != std::string::npos; at = text.find(separator, start)) {
    pieces.push_back(text.substr(start, at - start));
    start = at + 1;
  }
  pieces.push_back(text.substr(start));
  return pieces;
}

}  // namespace

Localizator::Table& Localizator::uiTexts() {
  static Table table;
  return table;
}

void Localizator::Init() {
  language = Engine::Application::GetSystemLanguage() == Engine::SystemLanguage::Russian ? TypeLanguage::RU
                                                                                          : TypeLanguage::EN;
  LoadData();
}

void Localizator::Init(TypeLanguage newLanguage) {
  language = newLanguage;
  LoadData();
}

void Localizator::LoadData() {
  if (isLoad) return;
  if (LoadResource(FILE_UI_TEXTS)) isLoad = true;
}

bool Localizator::LoadResource(const std::string& name) {
  const auto text = Engine::Resources::LoadText(std::string(PATH_LOCALIZATION_FILES) + name);
  if (!text) {
    // A table that is not shipped stays empty for the run; asking again would only repeat the error.
    Logs::LogManager::LogError("Not have txt file " + name + " in resources!");
    return true;
  }
  if (auto fault = ParseTable(name, *text, uiTexts())) {
    Logs::LogManager::LogError(*fault);
    return false;
  }
  return true;
}

std::optional<std::string> Localizator::ParseTable(const std::string& name, const std::string& text, Table& table) {
  const std::vector<std::string> lines = SplitKeepingEmpty(text, '\n');
  for (size_t number = 0; number < lines.size(); ++number) {
    const std::vector<std::string> fields = SplitKeepingEmpty(lines[number], ';');
    // Fields after the third are ignored. An empty line counts as one field and stops the load, so
    // the text must not end with a line break.
    if (fields.size() < 3)
      return fmt::format("Text table {} stopped loading at line {}: it needs an id and two texts, "
                         "separated by ';', but has {} field(s)",
                         name, number + 1, fields.size());
    // emplace leaves an existing entry untouched and reports false, so a repeated id ends the load
    // with the first texts kept.
    if (!table.emplace(fields[0], std::array<std::string, 2>{fields[1], fields[2]}).second)
      return fmt::format("Text table {} stopped loading at line {}: the id '{}' is already in the table", name,
                         number + 1, fields[0]);
  }
  return std::nullopt;
}

std::string Localizator::GetText(const std::string& idText) {
  const Localizator* instance = Instance();
  // The enum value indexes the text pair directly, so RU and EN must stay 0 and 1. Without an
  // instance, index 0 picks the RU text.
  const int languageIndex = instance != nullptr ? static_cast<int>(instance->language) : 0;
  std::string text;
  if (auto found = uiTexts().find(idText); found != uiTexts().end()) {
    text = found->second[static_cast<size_t>(languageIndex)];
  } else {
    Logs::LogManager::LogError(fmt::format("Not have text in {0} with id '{1}' !", TableName, idText));
  }
  // A missing id also arrives here with empty text, so it is logged twice: as not found and as
  // empty.
  if (text.empty())
    Logs::LogManager::LogError(fmt::format("Text {0} with id '{1}', language {2} empty!", TableName, idText, languageIndex));
  return text;
}

}  // namespace Localization
