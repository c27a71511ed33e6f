/*
 * Appends reported events to a file, one JSON line each, once Start has chosen the folder. The
 * shorter overloads of ReportEvent build a JSON object and pass it to the last one, which checks
 * it, stamps it with time and frame, and writes it. File trouble is logged and not raised, so a
 * failed write costs the game only that event.
 */
#include "engine/analytics/AnalyticsSink.h"

#include <fmt/format.h>

#include <filesystem>
#include <fstream>

#include "engine/analytics/AnalyticsEvent.h"
#include "engine/core/Debug.h"
#include "engine/core/Runtime.h"

namespace Engine {

AnalyticsSink::AnalyticsSink(Runtime& runtime) : _runtime(runtime) {}

void AnalyticsSink::Start(AnalyticsConfig config) {
  _folder = config.folder.empty() ? _runtime.Config().persistentDataPath : std::move(config.folder);
  // Active even if the folder cannot be made below, because Append tries to make it again for each
  // event.
  _active = true;
  std::error_code error;
  std::filesystem::create_directories(_folder, error);
  if (error) Debug::LogError(fmt::format("Could not make the analytics folder {}: {}", _folder, error.message()));
}

// An explicit empty object is needed: a default JSON value is null and would be dropped as not an
// object.
void AnalyticsSink::ReportEvent(std::string_view name) { ReportEvent(name, nlohmann::json::object()); }

void AnalyticsSink::ReportEvent(std::string_view name, const std::map<std::string, std::string>& parameters) {
  ReportEvent(name, nlohmann::json(parameters));
}

void AnalyticsSink::ReportEvent(std::string_view name, const nlohmann::json& parameters) {
  if (!_active) {
    Debug::LogWarning(fmt::format("Analytics not started; event dropped: {}", name));
    return;
  }
  if (!parameters.is_object()) {
    Debug::LogError(fmt::format("Analytics event {} dropped: its parameters are not a JSON object", name));
    return;
  }
  const AnalyticsEvent event{AnalyticsEvent::UtcNow(), _runtime.TimeData().frameCount, std::string(name), parameters};
  const std::string line = event.ToLine();
  // The log line comes after the write, so it appears only for events that reached the file.
  if (!Append(line)) return;
  Debug::Log(parameters.empty() ? fmt::format("Analytics event: {}", name)
                                : fmt::format("Analytics event: {} {}", name,
                                              parameters.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace)));
}

std::string AnalyticsSink::FilePath() const {
  // Falls back to the default folder so that the path can also be asked for before Start.
  return (std::filesystem::path(_folder.empty() ? _runtime.Config().persistentDataPath : _folder) / FileName).string();
}

// Opened per event and flushed at once, so that a crash loses nothing already
// reported and a folder removed meanwhile is made again.
bool AnalyticsSink::Append(const std::string& line) {
  std::error_code ignored;
  // The error is ignored here because a missing folder makes the open below fail, and that is
  // logged.
  std::filesystem::create_directories(_folder, ignored);
  std::ofstream file(FilePath(), std::ios::app | std::ios::binary);
  file << line << '\n';
  file.flush();
  // The stream remembers a failed open, write or flush, so this one test covers all three.
  if (file) return true;
  Debug::LogError(fmt::format("Could not write an analytics event to {}", FilePath()));
  return false;
}

}  // namespace Engine
