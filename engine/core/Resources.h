#pragma once
// Text resources shipped with the game, under assets/Resources/, loaded by
// their path without extension ("Localization/UI" is Resources/Localization/UI.txt).
#include <optional>
#include <string>

namespace Engine {

class Resources {
 public:
  static std::optional<std::string> LoadText(const std::string& pathWithoutExtension);
  // The folder that holds Resources/ and the other shipped files.
  static std::string AssetRoot();
};

}  // namespace Engine
