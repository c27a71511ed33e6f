#pragma once
// The 32 physics layers an object can be on, and their names: the built-in
// ones are fixed, content names the others (a project-wide table).
#include <string>
#include <string_view>

namespace Engine {

class Layers {
 public:
  static constexpr int Count = 32;
  static constexpr int Default = 0;
  static constexpr int TransparentFX = 1;
  static constexpr int IgnoreRaycast = 2;
  static constexpr int Water = 4;
  static constexpr int UI = 5;

  // Raises ArgumentOutOfRangeException for a layer outside 0..31.
  static void SetName(int layer, std::string name);
  // "" for an unnamed layer or one outside 0..31.
  static const std::string& Name(int layer);
  // The lowest layer with that name, or -1.
  static int Find(std::string_view name);
};

}  // namespace Engine
