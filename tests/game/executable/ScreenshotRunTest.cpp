// A screenshot run of the game ends by itself: with its PNG written, whether
// it is timed by seconds or frames, headless or just without a display; or,
// in a build that cannot draw, refused at once.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "tests/game/executable/ExecutableRun.h"
#include "tests/support/EngineFixture.h"

namespace {

struct ScreenshotRun {
  const char* name;
  std::vector<std::string> timing;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in failure
// messages instead of the raw bytes of the struct.
void PrintTo(const ScreenshotRun& run, std::ostream* out) { *out << run.name; }

class ScreenshotRunTest : public ::testing::TestWithParam<ScreenshotRun> {
 protected:
  // The case's timing options follow the fixed ones, and the data folder lies inside this test's
  // own scratch folder, so no run starts from another's saved state. No time limit is passed, so a
  // game that fails to end by itself is stopped after the default 60 seconds and comes back with
  // exit code 124, which neither test accepts.
  Testing::ExecutableResult Run(const std::string& shot) {
    std::vector<std::string> arguments{"--data-dir", scratch.File("data"), "--screenshot", shot};
    arguments.insert(arguments.end(), GetParam().timing.begin(), GetParam().timing.end());
    return Testing::RunExecutable(arguments);
  }
  Testing::TempFolder scratch;
};

#ifdef MERGESIEGE_WINDOWED

struct PngSize {
  std::uint32_t width = 0;
  std::uint32_t height = 0;
};

// The size from the header of a PNG file; zero when the file is not a PNG.
PngSize ReadPngSize(const std::string& path) {
  // A PNG starts with 8 signature bytes, then the header chunk's 4-byte length and 4-byte type, so
  // the width sits at byte 16 and the height at byte 20; 24 bytes are enough. A file that is
  // absent or shorter fails the read and gives 0 x 0.
  std::ifstream file(path, std::ios::binary);
  std::array<unsigned char, 24> header{};
  if (!file.read(reinterpret_cast<char*>(header.data()), header.size())) return {};
  constexpr std::array<unsigned char, 8> Signature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  if (!std::equal(Signature.begin(), Signature.end(), header.begin())) return {};
  // Each byte is widened before the shift, because an unsigned char would be promoted to a signed
  // int, which a shift by 24 can overflow. The bytes 0, 0, 2, 0x1c give 2 * 256 + 28 = 540.
  auto bigEndian = [&](size_t at) {
    return std::uint32_t{header[at]} << 24 | std::uint32_t{header[at + 1]} << 16 | std::uint32_t{header[at + 2]} << 8 |
           std::uint32_t{header[at + 3]};
  };
  return {bigEndian(16), bigEndian(20)};
}

TEST_P(ScreenshotRunTest, EndsWithThePngWritten) {
  const std::string shot = scratch.File("shots/frame.png");
  const auto run = Run(shot);
  // Has to come before the exit code check, or a machine without offscreen GL would be reported as
  // a failure.
  if (run.output.find("Offscreen rendering is unavailable") != std::string::npos)
    GTEST_SKIP() << "No offscreen GL here (EGL surfaceless platform)";
  EXPECT_EQ(run.exitCode, 0) << run.output;
  const PngSize size = ReadPngSize(shot);
  EXPECT_EQ(size.width, 540u) << run.output;
  EXPECT_EQ(size.height, 960u);
}

#else

TEST_P(ScreenshotRunTest, IsRefusedByABuildThatCannotDraw) {
  const auto run = Run(scratch.File("frame.png"));
  // The message is checked along with the code, so a run that ends with 3 for another reason does
  // not pass.
  EXPECT_EQ(run.exitCode, 3) << run.output;
  EXPECT_NE(run.output.find("This build cannot draw"), std::string::npos) << run.output;
}

#endif

// The last case passes no timing at all, so the game's own default decides when the picture is
// taken. The names become part of the test names, so they must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Executable, ScreenshotRunTest,
                         ::testing::Values(ScreenshotRun{"HeadlessAtSeconds", {"--headless", "--seconds", "0.5"}},
                                           ScreenshotRun{"HeadlessAfterFrames", {"--headless", "--frames", "10"}},
                                           ScreenshotRun{"NoDisplayAfterFrames", {"--frames", "10"}},
                                           ScreenshotRun{"NoDisplayAtTheDefaultSecond", {}}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

}  // namespace
