/*
 * Turns KEY=VALUE text into a typed setting and writes it to the store. The type is chosen by
 * trying the narrowest reading first, integer, then float, then string, and ApplyTo picks the
 * setter from the type that was stored.
 */
#include "app/automation/PresetSetting.h"

#include <charconv>
#include <stdexcept>

#include <fmt/format.h>

namespace Automation {
namespace {

template <class T>
bool ReadWhole(std::string_view text, T& value) {
  // from_chars stops at the first character it can't use, so the end is compared too: "12a" reads
  // as 12 but is refused as a whole.
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return !text.empty() && error == std::errc{} && end == text.data() + text.size();
}

Engine::SettingsStore::Value ValueOf(std::string_view text) {
  int integer = 0;
  // Integer goes first because "12" would also read as a float.
  if (ReadWhole(text, integer)) return integer;
  // Only decimal forms count as floats: "inf" or "nan" stay strings.
  float real = 0;
  const bool decimal = text.find_first_not_of("+-.0123456789eE") == std::string_view::npos;
  if (decimal && text.find_first_of("0123456789") != std::string_view::npos && ReadWhole(text, real)) return real;
  return std::string(text);
}

}  // namespace

PresetSetting PresetSetting::Parse(std::string_view assignment) {
  const auto equals = assignment.find('=');
  if (equals == std::string_view::npos)
    throw std::invalid_argument(fmt::format("'{}' is not KEY=VALUE", assignment));
  if (equals == 0) throw std::invalid_argument(fmt::format("'{}' has no key before '='", assignment));
  // Only the first '=' splits: "a=b=c" gives key "a" and value "b=c", and "a=" gives an empty
  // string.
  return {std::string(assignment.substr(0, equals)), ValueOf(assignment.substr(equals + 1))};
}

void PresetSetting::ApplyTo(Engine::SettingsStore& store) const {
  if (const int* integer = std::get_if<int>(&value)) store.SetInt(key, *integer);
  else if (const float* real = std::get_if<float>(&value)) store.SetFloat(key, *real);
  else store.SetString(key, std::get<std::string>(value));
}

}  // namespace Automation
