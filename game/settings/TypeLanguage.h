#pragma once
// The languages of the text table; the value is the index of a language's text.
namespace Localization {

enum class TypeLanguage : int { RU = 0, EN = 1 };

}  // namespace Localization
