#pragma once
// Reads an automation script: one command a line, `#` starts a comment,
// blank lines are skipped. Every mistake is a ScriptError naming its line.
#include <string_view>
#include <vector>

#include "app/automation/ScriptCommand.h"

namespace Automation {

class ScriptParser {
 public:
  static std::vector<ScriptCommand> Parse(std::string_view script);
  // The file's text parsed; a file that cannot be read is a std::runtime_error.
  static std::vector<ScriptCommand> ParseFile(const std::string& path);
};

}  // namespace Automation
