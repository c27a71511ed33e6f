#pragma once
// The built game run as a separate process, as a player or a script runs it:
// its exit code and everything it printed.
#include <string>
#include <vector>

namespace Testing {

struct ExecutableResult {
  int exitCode = -1;  // -1: it did not exit normally (a crash, a signal)
  std::string output;  // standard output and error together
};

constexpr int RunTimeLimitSeconds = 60;
constexpr int TimedOutExitCode = 124;

// Runs the executable without a display, with the arguments and the
// environment variables given as NAME=VALUE on top of this process's; a run
// still going after `timeLimitSeconds` is stopped with TimedOutExitCode.
ExecutableResult RunExecutable(const std::vector<std::string>& arguments,
                               const std::vector<std::string>& environment = {},
                               int timeLimitSeconds = RunTimeLimitSeconds);

}  // namespace Testing
