/*
 * Runs the game's executable through the shell and returns its merged stdout and stderr with its
 * exit code. The command line puts a time limit around env, which removes the display variables
 * and adds the caller's own.
 */
#include "tests/game/executable/ExecutableRun.h"

#include <sys/wait.h>

#include <array>
#include <cstdio>

namespace Testing {
namespace {

// Single quotes keep the shell from interpreting anything; an inner quote closes, escapes and
// reopens them, so it's becomes 'it'\''s'.
std::string Quoted(const std::string& text) {
  std::string quoted = "'";
  for (char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

}  // namespace

ExecutableResult RunExecutable(const std::vector<std::string>& arguments, const std::vector<std::string>& environment,
                               int timeLimitSeconds) {
  // A run that would never end is stopped, and shows as timeout's exit code 124.
  std::string command = "timeout --kill-after=5 " + std::to_string(timeLimitSeconds) + " env -u DISPLAY -u WAYLAND_DISPLAY";
  for (const std::string& variable : environment) command += " " + Quoted(variable);
  command += " " + Quoted(MERGESIEGE_EXECUTABLE);
  for (const std::string& argument : arguments) command += " " + Quoted(argument);
  command += " 2>&1";

  ExecutableResult result;
  FILE* pipe = ::popen(command.c_str(), "r");
  if (pipe == nullptr) return result;
  std::array<char, 4096> buffer{};
  while (const size_t n = std::fread(buffer.data(), 1, buffer.size(), pipe)) result.output.append(buffer.data(), n);
  // Called after the output is read to its end, since pclose waits for the command and yields its
  // status.
  const int status = ::pclose(pipe);
  if (WIFEXITED(status)) result.exitCode = WEXITSTATUS(status);
  return result;
}

}  // namespace Testing
