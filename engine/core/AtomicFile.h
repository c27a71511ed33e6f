#pragma once
// Whole-file reads and crash-safe writes: a write goes to a temporary file in
// the same folder, is flushed to disk and then renamed over the old file, so a
// reader only ever sees the old or the new content.
#include <string>
#include <vector>

namespace Engine {

class AtomicFile {
 public:
  static bool Read(const std::string& path, std::string& content);
  static bool ReadBytes(const std::string& path, std::vector<unsigned char>& content);
  static bool Write(const std::string& path, const std::string& content, std::string& error);
  static bool WriteBytes(const std::string& path, const std::vector<unsigned char>& content, std::string& error);
  static bool Rename(const std::string& from, const std::string& to);
  static bool Exists(const std::string& path);
};

}  // namespace Engine
