#pragma once
// One reported analytics event and its line in analytics.jsonl:
//   {"time":"2024-05-01T12:00:00.250Z","frame":42,"name":"Start app","parameters":{}}
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace Engine {

struct AnalyticsEvent {
  std::string time;          // UTC, ISO-8601 with milliseconds
  std::uint64_t frame = 0;   // the engine frame in which it was reported
  std::string name;
  nlohmann::json parameters = nlohmann::json::object();

  std::string ToLine() const;
  // Empty for a line that is not such an event (a damaged or foreign line).
  static std::optional<AnalyticsEvent> FromLine(std::string_view line);
  // The current wall-clock time in the form `time` holds.
  static std::string UtcNow();
};

}  // namespace Engine
