#include "engine/core/Resources.h"

#include "engine/core/AtomicFile.h"
#include "engine/core/Runtime.h"

namespace Engine {

std::string Resources::AssetRoot() { return Runtime::Current().Config().assetPath; }

std::optional<std::string> Resources::LoadText(const std::string& pathWithoutExtension) {
  if (pathWithoutExtension.find("..") != std::string::npos) return std::nullopt;
  std::string text;
  if (!AtomicFile::Read(AssetRoot() + "/Resources/" + pathWithoutExtension + ".txt", text)) return std::nullopt;
  return text;
}

}  // namespace Engine
