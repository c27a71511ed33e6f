/*
 * Checks the shipped data by really loading it: each file is read, then run through the game's own
 * parser, and the parsed result is thrown away. An empty optional means success at every step, and
 * the first problem found is passed straight up to the caller as its message.
 */
#include "content/ShippedAssets.h"

#include "content/templates/WarriorTemplates.h"
#include "engine/core/AtomicFile.h"
#include "engine/core/Exceptions.h"
#include "engine/core/Resources.h"
#include "game/progress/WarriorData.h"
#include "game/settings/Localizator.h"

namespace Content {
namespace {

using Localization::Localizator;

std::string Damaged(const std::string& path, const std::string& fault) {
  return "the shipped file '" + path + "' is damaged: " + fault;
}

std::optional<std::string> Read(const std::string& path, std::string& text) {
  // Existence is tested first so that a missing file and an unreadable one give different
  // messages.
  if (!Engine::AtomicFile::Exists(path)) return "the shipped file '" + path + "' is missing";
  if (!Engine::AtomicFile::Read(path, text)) return "the shipped file '" + path + "' cannot be read";
  return std::nullopt;
}

// Read the way the templates read it, so what passes here loads there.
std::optional<std::string> CheckWarriorData(const std::string& assetRoot, const std::string& name) {
  const std::string path = assetRoot + "/Data/WarriorData/" + name + ".json";
  std::string text;
  if (auto problem = Read(path, text)) return problem;
  try {
    // Only the exception matters here; one that is not an Engine::Exception passes through to the
    // caller.
    WarriorData::Parse(name, text);
  } catch (const Engine::Exception& fault) {
    return Damaged(path, fault.what());
  }
  return std::nullopt;
}

std::optional<std::string> CheckTextTable(const std::string& assetRoot) {
  const std::string name = Localizator::FILE_UI_TEXTS;
  const std::string path =
      assetRoot + "/" + Engine::Resources::TextFile(std::string(Localizator::PATH_LOCALIZATION_FILES) + name);
  std::string text;
  if (auto problem = Read(path, text)) return problem;
  Localizator::Table table;
  // ParseTable returns its fault instead of throwing it, so no try block surrounds this call.
  if (auto fault = Localizator::ParseTable(name, text, table)) return Damaged(path, *fault);
  return std::nullopt;
}

}  // namespace

std::optional<std::string> ShippedAssets::Check(const std::string& assetRoot) {
  for (const std::string& name : Templates::WarriorDataNames())
    if (auto problem = CheckWarriorData(assetRoot, name)) return problem;
  return CheckTextTable(assetRoot);
}

}  // namespace Content
