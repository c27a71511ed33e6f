/*
 * Blends colours channel by channel and reads them from hex text.
 */
#include "engine/math/Color.h"

#include <cstdlib>
#include <cstring>
#include <string>

#include "engine/math/Mathf.h"

namespace Engine {

Color Color::Lerp(Color from, Color to, float t) {
  t = Mathf::Clamp01(t);
  return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
          from.a + (to.a - from.a) * t};
}

Color Color::FromHex(const char* hex) {
  if (hex == nullptr || hex[0] != '#') return White();
  const size_t length = std::strlen(hex + 1);
  if (length != 6 && length != 8) return White();
  // Two digits per channel, counted after the '#': in "#FF8000" index 1 reads "80", which is 128 /
  // 255, about 0.502.
  auto channel = [&](size_t index) {
    const std::string pair(hex + 1 + index * 2, 2);
    return static_cast<float>(std::strtol(pair.c_str(), nullptr, 16)) / 255.0f;
  };
  // Without a fourth pair the colour is opaque.
  return {channel(0), channel(1), channel(2), length == 8 ? channel(3) : 1.0f};
}

}  // namespace Engine
