#pragma once
// The line the ad and analytics services log when their SDK is up: "Init "
// and the SDK's name in lower case.
#include <algorithm>
#include <cctype>
#include <iterator>
#include <string>
#include <string_view>

namespace Core {

inline std::string InitLine(std::string_view sdkName) {
  std::string line = "Init ";
  std::transform(sdkName.begin(), sdkName.end(), std::back_inserter(line),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return line;
}

}  // namespace Core
