/*
 * Feeds lists of triangle counts, in order, to a fresh hand-over object with a limit of 100 and
 * compares how often it called its flush callback.
 */
#include "engine/render/gpu/RasteriserHandOver.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Engine::Render {
namespace {

struct HandOverCase {
  const char* name;
  std::vector<long> issued;  // triangles per draw
  int slices;                // flushes expected, with 100 triangles a slice
};

class RasteriserHandOverTest : public ::testing::TestWithParam<HandOverCase> {};

TEST_P(RasteriserHandOverTest, FlushesEachTimeASliceFills) {
  int flushes = 0;
  RasteriserHandOver handOver([&] { ++flushes; }, 100);
  for (long triangles : GetParam().issued) handOver.Issued(triangles);
  EXPECT_EQ(flushes, GetParam().slices);
}

// In the third case 99 + 1 reaches 100 twice and the last 50 stay below it, so two flushes are
// expected; 1000 in a single draw still gives one, not ten.
INSTANTIATE_TEST_SUITE_P(Draws, RasteriserHandOverTest,
                         ::testing::Values(HandOverCase{"SmallDrawsStayTogether", {30, 30, 30}, 0},
                                           HandOverCase{"AFullSliceGoesAtOnce", {60, 40}, 1},
                                           HandOverCase{"TheCountStartsAgainAfterAFlush", {99, 1, 99, 1, 50}, 2},
                                           HandOverCase{"OneBigDrawIsOneSlice", {1000}, 1}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

}  // namespace
}  // namespace Engine::Render
