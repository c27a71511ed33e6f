#pragma once
// Names for the cases of parameterised tests. GoogleTest takes only letters,
// digits and '_' in a case name, and the name is what the test list shows, so a
// case's label is turned into one: "null run past the limit" -> NullRunPastTheLimit.
#include <string>
#include <string_view>

namespace Testing {

// Words are joined with their first letters raised; numbers that a separator kept
// apart stay apart ("tap 1 2" -> Tap1_2). Letters keep their case otherwise.
std::string CaseName(std::string_view label);

// The name generator for cases that carry their own `name`.
struct ByName {
  template <typename ParamInfo>
  std::string operator()(const ParamInfo& info) const {
    return CaseName(info.param.name);
  }
};

}  // namespace Testing
