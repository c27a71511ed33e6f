#pragma once
// Text resources shipped with the game, under assets/Resources/, loaded by
// their path without extension ("Localization/UI" is Resources/Localization/UI.txt).
#include <optional>
#include <string>

namespace Engine {

class Resources {
 public:
  static std::optional<std::string> LoadText(const std::string& pathWithoutExtension);
  // Where LoadText looks, under the asset root ("Resources/Localization/UI.txt").
  static std::string TextFile(const std::string& pathWithoutExtension);
  // Any shipped file by its path under the asset root ("Data/WarriorData/Swordman.json").
  static std::optional<std::string> LoadFile(const std::string& relativePath);
  // The folder that holds Resources/ and the other shipped files.
  static std::string AssetRoot();
};

}  // namespace Engine
