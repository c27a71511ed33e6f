#pragma once
// The shipped files the game cannot run without: every warrior kind's data
// asset and the text table. Checked before the first scene opens, since a
// game that starts without them fails the player later (a purchase that is
// paid for and spawns nothing, labels without words).
#include <optional>
#include <string>

namespace Content {

class ShippedAssets {
 public:
  // Nothing when every file is there and sound; otherwise which file and what
  // is wrong with it.
  static std::optional<std::string> Check(const std::string& assetRoot);
};

}  // namespace Content
