#pragma once
// Reads analytics.jsonl back, for tests and the state dump.
#include <string>
#include <vector>

#include "engine/analytics/AnalyticsEvent.h"

namespace Engine {

class AnalyticsLog {
 public:
  // Every event of the file, in the order written. A missing file reads as
  // none; a damaged line (say, cut short by a crash) is skipped with a warning.
  static std::vector<AnalyticsEvent> Read(const std::string& path);
  static std::vector<std::string> ReadNames(const std::string& path);
};

}  // namespace Engine
