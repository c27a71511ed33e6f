// The command line's number checks: every value a run could not honour is
// refused with CLI11's validation exit code; the values it can are read exactly.
#include <CLI/CLI.hpp>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/CommandLine.h"

namespace {

// Builds an argv as main would receive it, with the program name in front. The pointers are taken
// only after that insertion, which may move the strings, and they stay valid through the call
// because the vector is this function's own copy.
std::optional<int> Parse(std::vector<std::string> arguments, GameOptions& options) {
  arguments.insert(arguments.begin(), "mergesiege");
  std::vector<char*> argv;
  for (std::string& argument : arguments) argv.push_back(argument.data());
  return ParseCommandLine(static_cast<int>(argv.size()), argv.data(), options);
}

struct RefusedValue {
  const char* name;
  std::vector<std::string> arguments;
};

// GoogleTest finds this overload by argument lookup and prints the case's name instead of its raw
// bytes.
void PrintTo(const RefusedValue& value, std::ostream* out) { *out << value.name; }

class RefusedValueTest : public ::testing::TestWithParam<RefusedValue> {};

TEST_P(RefusedValueTest, EndsTheRunWithTheValidationExitCode) {
  GameOptions options;
  // The error message goes to stderr; it is captured here and read back before the checks, so that
  // their own output is not swallowed.
  testing::internal::CaptureStderr();
  const std::optional<int> exitCode = Parse(GetParam().arguments, options);
  const std::string message = testing::internal::GetCapturedStderr();
  // An optional without a value never equals an int, so a value that was wrongly accepted fails
  // here too.
  EXPECT_EQ(exitCode, static_cast<int>(CLI::ExitCodes::ValidationError));
  // The element at index 1 is the value after the option, such as "nan" in "--seconds nan", so
  // every case needs at least two arguments.
  EXPECT_NE(message.find(GetParam().arguments.at(1)), std::string::npos) << "the message quotes the value: " << message;
}

// The cases sit at the edges of what is accepted: 18446744073709551616 is 2^64, one more than an
// unsigned 64-bit seed can hold, and "540x960px" is a valid size followed by surplus characters,
// which must not be quietly dropped.
INSTANTIATE_TEST_SUITE_P(
    CommandLine, RefusedValueTest,
    ::testing::Values(RefusedValue{"SecondsNan", {"--seconds", "nan"}},
                      RefusedValue{"SecondsNegativeNan", {"--seconds", "-nan"}},
                      RefusedValue{"SecondsInfinite", {"--seconds", "inf"}},
                      RefusedValue{"SecondsNegative", {"--seconds", "-1"}},
                      RefusedValue{"SecondsWord", {"--seconds", "soon"}},
                      RefusedValue{"SeedNegative", {"--seed", "-1"}},
                      RefusedValue{"SeedPastSixtyFourBits", {"--seed", "18446744073709551616"}},
                      RefusedValue{"SeedFraction", {"--seed", "1.5"}},
                      RefusedValue{"SeedHexadecimal", {"--seed", "0x10"}},
                      RefusedValue{"SeedWord", {"--seed", "seven"}},
                      RefusedValue{"FramesNegative", {"--frames", "-1"}},
                      RefusedValue{"WindowSizeWithoutHeight", {"--window-size", "540"}},
                      RefusedValue{"WindowSizeTooSmall", {"--window-size", "40x800"}},
                      RefusedValue{"WindowSizeTooLarge", {"--window-size", "540x9000"}},
                      RefusedValue{"WindowSizeSigned", {"--window-size", "+540x960"}},
                      RefusedValue{"WindowSizeTrailing", {"--window-size", "540x960px"}}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST(CommandLineTest, ReadsTheNumbersItAccepts) {
  struct Accepted {
    std::vector<std::string> arguments;
    std::uint64_t seed;
    std::optional<double> seconds;
  };
  // The zero and the missing --seconds are separate cases: the first must give 0.0, the last no
  // value at all. The largest seed, 2^64 - 1, must survive exactly, which a detour through a
  // double would not allow.
  const std::vector<Accepted> cases{
      {{"--seed", "0", "--seconds", "0"}, 0, 0.0},
      {{"--seed", "7", "--seconds", "2.5"}, 7, 2.5},
      {{"--seed", "18446744073709551615"}, 18446744073709551615ull, std::nullopt},
  };
  for (const Accepted& accepted : cases) {
    SCOPED_TRACE(accepted.arguments.at(1));
    GameOptions options;
    // No exit code means that parsing does not end the run.
    EXPECT_EQ(Parse(accepted.arguments, options), std::nullopt);
    EXPECT_EQ(options.seed, accepted.seed);
    EXPECT_EQ(options.seconds, accepted.seconds);
  }
}

TEST(CommandLineTest, ReadsTheWindowSizeAndLeavesTheLogLinesOffUnlessAsked) {
  GameOptions plain;
  EXPECT_EQ(Parse({"--headless"}, plain), std::nullopt);
  EXPECT_EQ(plain.windowSize, std::nullopt);
  // The two log settings are independent: without --log-lines the lines are not shown, while
  // isNeedLog stays on.
  EXPECT_FALSE(MakeGameConfig(plain).showLogLines);
  EXPECT_TRUE(MakeGameConfig(plain).isNeedLog);

  GameOptions asked;
  EXPECT_EQ(Parse({"--window-size", "360x800", "--log-lines"}, asked), std::nullopt);
  EXPECT_EQ(asked.windowSize, (WindowSize{360, 800}));
  EXPECT_TRUE(MakeGameConfig(asked).showLogLines);
}

}  // namespace
