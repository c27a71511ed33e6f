#pragma once
// The engine's debug log (spdlog). Console by default; a file in the data
// folder once the application knows it; a capture for tests.
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace spdlog {
class logger;
}

namespace Engine {

enum class LogLevel { Trace, Debug, Info, Warning, Error, Off };

class Debug {
 public:
  static void Log(std::string_view message);         // information level
  static void LogWarning(std::string_view message);
  static void LogError(std::string_view message);
  static void LogTrace(std::string_view message);
  // A failure caught at the engine's dispatch boundary (a hook, a handler, a routine).
  static void LogUnhandled(std::string_view where, const std::exception& error);

  static void SetLevel(LogLevel level);
  static bool ParseLevel(std::string_view text, LogLevel& level);
  // Appends the log to a file as well; false, with the reason, when it cannot be opened.
  static bool AddFileOutput(const std::string& path, std::string& error);
  static spdlog::logger& Logger();
};

// Collects every log line written while it is alive; used by tests.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  std::vector<std::string> Lines() const;
  bool Contains(std::string_view text) const;
  size_t Count(std::string_view text) const;
  void Clear();

 private:
  struct Sink;
  std::shared_ptr<Sink> _sink;
};

}  // namespace Engine
