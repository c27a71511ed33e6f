/*
 * Reads an event file back line by line, keeping the lines that parse and warning about the
 * others. The list of names goes through the same reader, so it skips the same lines.
 */
#include "engine/analytics/AnalyticsLog.h"

#include <fmt/format.h>

#include <fstream>

#include "engine/core/Debug.h"

namespace Engine {

std::vector<AnalyticsEvent> AnalyticsLog::Read(const std::string& path) {
  std::vector<AnalyticsEvent> events;
  std::ifstream file(path);
  std::string line;
  // The count goes up for blank lines too, so a warning gives the real line number in the file,
  // starting at 1.
  for (int number = 1; std::getline(file, line); ++number) {
    if (line.empty()) continue;
    if (auto event = AnalyticsEvent::FromLine(line))
      events.push_back(std::move(*event));
    else
      Debug::LogWarning(fmt::format("Skipped damaged line {} of {}", number, path));
  }
  return events;
}

std::vector<std::string> AnalyticsLog::ReadNames(const std::string& path) {
  std::vector<std::string> names;
  for (const AnalyticsEvent& event : Read(path)) names.push_back(event.name);
  return names;
}

}  // namespace Engine
