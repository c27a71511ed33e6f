/*
 * Decodes short byte strings and compares the code points with the expected UTF-32 text, for valid
 * input and for malformed bytes, which come out as U+FFFD.
 */
#include "engine/render/Utf8.h"

#include <gtest/gtest.h>

#include "tests/support/CaseName.h"

namespace {

using Engine::Render::Utf8;

struct DecodeCase {
  const char* name;
  const char* bytes;
  std::u32string expected;
};

class Utf8Test : public ::testing::TestWithParam<DecodeCase> {};

TEST_P(Utf8Test, Decodes) { EXPECT_EQ(Utf8::Decode(GetParam().bytes), GetParam().expected); }

// The literal "\xD0" "A" is split in two because a hex escape takes every hex digit that follows,
// so an unsplit A would become part of the escape.
INSTANTIATE_TEST_SUITE_P(
    Texts, Utf8Test,
    ::testing::Values(DecodeCase{"Ascii", "Gold 25", U"Gold 25"},
                      DecodeCase{"Cyrillic", "Победа!", U"Победа!"},
                      DecodeCase{"FourBytes", "\xF0\x9F\x8F\xB0", U"\U0001F3F0"},
                      // A truncated sequence spoils only itself; the next character survives.
                      DecodeCase{"TruncatedSequence", "\xD0" "A", U"\uFFFDA"},
                      // Overlong and surrogate forms are not characters.
                      DecodeCase{"Overlong", "\xC0\xAF", U"\uFFFD"},
                      DecodeCase{"Surrogate", "\xED\xA0\x80", U"\uFFFD"},
                      DecodeCase{"NeverALeadByte", "\xFF", U"\uFFFD"}),
    Testing::ByName());

}  // namespace
