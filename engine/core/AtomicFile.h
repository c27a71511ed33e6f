#pragma once
// Whole-file reads and crash-safe writes: a write goes to a temporary file of
// its own in the same folder (created exclusively, never through a link), is
// flushed to disk and renamed over the old file, and the folder is synced, so
// a reader only ever sees the old or the new content. A failed write leaves
// neither its temporary file nor an open descriptor behind.
#include <string>
#include <vector>

namespace Engine {

class AtomicFile {
 public:
  // False for a missing or unreadable file, and for a folder.
  static bool Read(const std::string& path, std::string& content);
  static bool ReadBytes(const std::string& path, std::vector<unsigned char>& content);
  // False, with `error` saying what failed, when the new content may not be in place and on disk.
  static bool Write(const std::string& path, const std::string& content, std::string& error);
  static bool WriteBytes(const std::string& path, const std::vector<unsigned char>& content, std::string& error);
  static bool Rename(const std::string& from, const std::string& to);
  static bool Exists(const std::string& path);
};

}  // namespace Engine
