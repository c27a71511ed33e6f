#pragma once
// Names in a warrior's animator: "Run" and "Idle" are boolean parameters
// ("Idle" is a state too), "Attack" and "Victory" are states.
#include <string_view>

namespace Vantor::Fight {

struct AnimationPrefs {
  static constexpr std::string_view Run = "Run";
  static constexpr std::string_view Idle = "Idle";
  static constexpr std::string_view Attack = "Attack";
  static constexpr std::string_view Victory = "Victory";
};

}  // namespace Vantor::Fight
