/*
 * A plain colour value with named constants; blending and hex parsing are defined in the source
 * file. The constructors store channels as given, without clamping them to the range.
 */
#pragma once
// Linear RGBA colour with float channels in [0, 1].
namespace Engine {

struct Color {
  // A default colour is opaque white, not black or transparent.
  float r = 1, g = 1, b = 1, a = 1;

  constexpr Color() = default;
  constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}
  // Compares channels exactly, with no tolerance for rounding.
  constexpr bool operator==(const Color&) const = default;

  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  static Color Lerp(Color from, Color to, float t);
  // "#RRGGBB" or "#RRGGBBAA"; anything else gives white.
  static Color FromHex(const char* hex);

  static constexpr Color White() { return {1, 1, 1, 1}; }
  static constexpr Color Black() { return {0, 0, 0, 1}; }
  static constexpr Color Clear() { return {0, 0, 0, 0}; }
  static constexpr Color Red() { return {1, 0, 0, 1}; }
  static constexpr Color Green() { return {0, 1, 0, 1}; }
  static constexpr Color Gray() { return {0.5f, 0.5f, 0.5f, 1}; }
};

}  // namespace Engine
