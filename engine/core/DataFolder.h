#pragma once
// The persistent data folder, checked before a run relies on it: it can be
// made, it is a folder, new files can be written in it, and the files the run
// keeps there (the settings, the log) are readable files. A folder that fails
// any of these would lose what the player does, so the run does not start.
#include <optional>
#include <string>
#include <vector>

namespace Engine {

class DataFolder {
 public:
  // Makes the folder when it is missing. Nothing when it is usable; otherwise
  // what is wrong with it, naming the file at fault.
  static std::optional<std::string> Prepare(const std::string& path, const std::vector<std::string>& keptFiles);
};

}  // namespace Engine
