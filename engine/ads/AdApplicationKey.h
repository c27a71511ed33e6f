#pragma once
// The ad SDK's application key: 48 lowercase hexadecimal characters. The key
// is a secret of the build, so no message built here ever contains it.
#include <string>
#include <string_view>

namespace Engine {

class AdApplicationKey {
 public:
  static constexpr std::size_t Length = 48;
  // Serves test ads only; real builds set their own key.
  static constexpr std::string_view TestKey = "0123456789abcdef0123456789abcdef0123456789abcdef";

  static bool IsValid(std::string_view key);
  // Raises an argument error that says what is wrong with the key, without quoting it.
  static void Validate(std::string_view key);
};

}  // namespace Engine
