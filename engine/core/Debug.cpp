/*
 * Sends the engine's messages through one process-wide spdlog logger, built on first use with a
 * coloured stderr sink. The writing functions all go through Logger(), whose sink list
 * AddFileOutput and LogCapture extend, so one message reaches every sink attached at that moment.
 * The logger's level is applied before a sink sees anything, so SetLevel governs console, file and
 * capture alike.
 */
#include "engine/core/Debug.h"

#include <spdlog/sinks/base_sink.h>
#include <spdlog/sinks/basic_file_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <typeinfo>

#include "engine/core/Exceptions.h"

namespace Engine {

spdlog::logger& Debug::Logger() {
  static std::shared_ptr<spdlog::logger> logger = [] {
    auto console = std::make_shared<spdlog::sinks::stderr_color_sink_mt>();
    auto created = std::make_shared<spdlog::logger>("mergesiege", console);
    created->set_pattern("[%H:%M:%S.%e] [%^%l%$] %v");
    created->set_level(spdlog::level::info);
    // Warnings and errors are flushed at once; information lines may wait in a file's buffer.
    created->flush_on(spdlog::level::warn);
    return created;
  }();
  return *logger;
}

void Debug::Log(std::string_view message) { Logger().info("{}", message); }
void Debug::LogWarning(std::string_view message) { Logger().warn("{}", message); }
void Debug::LogError(std::string_view message) { Logger().error("{}", message); }
// Written at spdlog's debug level, so the starting level, info, drops it.
void Debug::LogTrace(std::string_view message) { Logger().debug("{}", message); }

void Debug::LogUnhandled(std::string_view where, const std::exception& error) {
  const auto* known = dynamic_cast<const Exception*>(&error);
  // An exception from outside the engine's own kinds is named by its runtime type, in the spelling
  // the compiler's library gives.
  const char* kind = known != nullptr ? known->Kind() : typeid(error).name();
  Logger().error("Unhandled {} in {}: {}", kind, where, error.what());
}

void Debug::SetLevel(LogLevel level) {
  // Indexed by the enum's value, so the order must follow LogLevel: Warning is 3 and picks warn.
  static constexpr spdlog::level::level_enum Levels[] = {spdlog::level::trace, spdlog::level::debug,
                                                         spdlog::level::info,  spdlog::level::warn,
                                                         spdlog::level::err,   spdlog::level::off};
  Logger().set_level(Levels[static_cast<int>(level)]);
}

// Only these exact lower-case spellings match; otherwise `level` keeps the value it had.
bool Debug::ParseLevel(std::string_view text, LogLevel& level) {
  static constexpr std::pair<std::string_view, LogLevel> Names[] = {
      {"trace", LogLevel::Trace}, {"debug", LogLevel::Debug}, {"info", LogLevel::Info},
      {"warning", LogLevel::Warning}, {"warn", LogLevel::Warning}, {"error", LogLevel::Error},
      {"off", LogLevel::Off}};
  for (const auto& [name, value] : Names) {
    if (name == text) {
      level = value;
      return true;
    }
  }
  return false;
}

bool Debug::AddFileOutput(const std::string& path, std::string& error) {
  std::shared_ptr<spdlog::sinks::basic_file_sink_mt> file;
  try {
    // False means append: the lines of earlier runs stay in the file.
    file = std::make_shared<spdlog::sinks::basic_file_sink_mt>(path, false);
  } catch (const spdlog::spdlog_ex& failure) {
    error = failure.what();
    return false;
  }
  // The logger's pattern went only to the sinks it had then, so a later one needs its own.
  file->set_pattern("[%Y-%m-%d %H:%M:%S.%e] [%l] %v");
  Logger().sinks().push_back(file);
  return true;
}

struct LogCapture::Sink : spdlog::sinks::base_sink<std::mutex> {
  std::vector<std::string> lines;
  mutable std::mutex linesMutex;

 protected:
  void sink_it_(const spdlog::details::log_msg& msg) override {
    std::lock_guard lock(linesMutex);
    // The payload is only a view of the message, without time or level, so its text is copied.
    lines.emplace_back(msg.payload.data(), msg.payload.size());
  }
  void flush_() override {}
};

LogCapture::LogCapture() : _sink(std::make_shared<Sink>()) {
  _sink->set_level(spdlog::level::trace);
  Debug::Logger().sinks().push_back(_sink);
}

LogCapture::~LogCapture() {
  auto& sinks = Debug::Logger().sinks();
  // Takes out this capture's own sink only, so other captures go on collecting.
  sinks.erase(std::remove(sinks.begin(), sinks.end(), _sink), sinks.end());
}

std::vector<std::string> LogCapture::Lines() const {
  std::lock_guard lock(_sink->linesMutex);
  return _sink->lines;
}

bool LogCapture::Contains(std::string_view text) const { return Count(text) > 0; }

size_t LogCapture::Count(std::string_view text) const {
  std::lock_guard lock(_sink->linesMutex);
  // Counts lines, not occurrences: a line holding the text twice adds one.
  return static_cast<size_t>(std::count_if(_sink->lines.begin(), _sink->lines.end(), [&](const std::string& line) {
    return line.find(text) != std::string::npos;
  }));
}

void LogCapture::Clear() {
  std::lock_guard lock(_sink->linesMutex);
  _sink->lines.clear();
}

}  // namespace Engine
