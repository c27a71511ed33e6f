#pragma once
// The local analytics sink that stands in for a mobile analytics SDK: every
// reported event is appended as one JSON line to analytics.jsonl and written
// to the debug log. An engine service: Runtime::Current().Service<AnalyticsSink>().
// Reporting never fails towards the caller: a problem is logged and the event dropped.
#include <map>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace Engine {

class Runtime;

struct AnalyticsConfig {
  std::string folder;  // where analytics.jsonl goes; empty: the persistent data folder
};

class AnalyticsSink {
 public:
  // What the game writes in its log when it switches analytics on.
  static constexpr std::string_view Name = "LocalAnalytics";
  static constexpr std::string_view FileName = "analytics.jsonl";

  explicit AnalyticsSink(Runtime& runtime);

  // Activates the sink and makes its folder if it is missing. Starting again
  // changes the folder for later events.
  void Start(AnalyticsConfig config = {});
  bool IsActive() const { return _active; }

  // Events reported before Start are dropped with a warning.
  void ReportEvent(std::string_view name);
  // `parameters` must be a JSON object; anything else drops the event with an error.
  void ReportEvent(std::string_view name, const nlohmann::json& parameters);
  void ReportEvent(std::string_view name, const std::map<std::string, std::string>& parameters);

  std::string FilePath() const;

 private:
  bool Append(const std::string& line);

  Runtime& _runtime;
  bool _active = false;
  std::string _folder;
};

}  // namespace Engine
