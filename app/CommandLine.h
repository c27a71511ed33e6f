#pragma once
// The executable's options, parsed with CLI11.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct GameOptions {
  bool headless = false;
  std::string dataDir;
  std::string language;  // "ru", "en" or empty for the device language
  std::uint64_t seed = 0;
  std::optional<double> seconds;
  std::optional<long> frames;
  std::string logLevel = "info";
  std::string screenshot;
  // `mergesiege save dump|check FILE`
  std::vector<std::string> saveTool;
};

// Parses argv; returns an exit code when the program should stop at once
// (help, a wrong argument), otherwise nothing.
std::optional<int> ParseCommandLine(int argc, char** argv, GameOptions& options);
