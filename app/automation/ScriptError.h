#pragma once
// A script line that cannot be read or done. The message names the line and
// its text so that whoever wrote the script finds it at once.
#include <stdexcept>
#include <string>

#include <fmt/format.h>

namespace Automation {

class ScriptError : public std::runtime_error {
 public:
  ScriptError(int line, const std::string& text, const std::string& reason)
      : std::runtime_error(fmt::format("script line {} ({}): {}", line, text, reason)), _line(line) {}
  int Line() const { return _line; }

 private:
  int _line;
};

}  // namespace Automation
