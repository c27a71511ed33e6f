/*
 * Finds and reads files under the running engine's asset folder; LoadText builds its path with
 * TextFile and goes through LoadFile, so one path check covers both.
 */
#include "engine/core/Resources.h"

#include "engine/core/AtomicFile.h"
#include "engine/core/Runtime.h"

namespace Engine {

std::string Resources::AssetRoot() { return Runtime::Current().Config().assetPath; }

std::string Resources::TextFile(const std::string& pathWithoutExtension) {
  return "Resources/" + pathWithoutExtension + ".txt";
}

std::optional<std::string> Resources::LoadText(const std::string& pathWithoutExtension) {
  return LoadFile(TextFile(pathWithoutExtension));
}

std::optional<std::string> Resources::LoadFile(const std::string& relativePath) {
  // Shipped files only: a path may not climb out of the asset folder.
  if (relativePath.find("..") != std::string::npos || relativePath.starts_with('/')) return std::nullopt;
  std::string text;
  // A failed read gives nullopt just as a refused path does, so callers cannot tell them apart.
  if (!AtomicFile::Read(AssetRoot() + "/" + relativePath, text)) return std::nullopt;
  return text;
}

}  // namespace Engine
