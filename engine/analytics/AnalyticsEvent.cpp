/*
 * Turns an analytics event into a single line of JSON and back, and makes its time stamps. Line
 * breaks inside names or parameters are escaped on writing, so one event never spans two lines.
 * Reading insists on a name and a time but forgives the other fields.
 */
#include "engine/analytics/AnalyticsEvent.h"

#include <chrono>
#include <ctime>

#include <fmt/format.h>

namespace Engine {

std::string AnalyticsEvent::ToLine() const {
  const nlohmann::json line{{"time", time}, {"frame", frame}, {"name", name}, {"parameters", parameters}};
  // Names may come from anywhere: bad UTF-8 is replaced rather than refused.
  return line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::optional<AnalyticsEvent> AnalyticsEvent::FromLine(std::string_view line) {
  const nlohmann::json parsed = nlohmann::json::parse(line, nullptr, false);
  if (parsed.is_discarded() || !parsed.is_object()) return std::nullopt;
  const auto name = parsed.find("name");
  const auto time = parsed.find("time");
  if (name == parsed.end() || !name->is_string() || time == parsed.end() || !time->is_string()) return std::nullopt;
  AnalyticsEvent event;
  event.name = name->get<std::string>();
  event.time = time->get<std::string>();
  // A missing, negative or fractional frame leaves the default 0 instead of rejecting the event;
  // parameters that are not an object likewise stay empty.
  if (const auto frame = parsed.find("frame"); frame != parsed.end() && frame->is_number_unsigned())
    event.frame = frame->get<std::uint64_t>();
  if (const auto parameters = parsed.find("parameters"); parameters != parsed.end() && parameters->is_object())
    event.parameters = *parameters;
  return event;
}

std::string AnalyticsEvent::UtcNow() {
  using namespace std::chrono;
  const auto now = system_clock::now();
  const std::time_t seconds = system_clock::to_time_t(now);
  // The calendar fields stop at whole seconds, so the milliseconds are taken separately and padded
  // to three digits: 7 becomes .007.
  const auto millis = duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000;
  std::tm utc{};
  gmtime_r(&seconds, &utc);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &utc);
  return fmt::format("{}.{:03}Z", text, millis);
}

}  // namespace Engine
