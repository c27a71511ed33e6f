// The music loop the scenes play: the same samples on every run, however and
// whenever it is rendered.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>

#include "content/audio/MusicLoop.h"

namespace {

std::uint64_t SampleHash(const Engine::AudioClip& clip) {
  std::uint64_t hash = 14695981039346656037ull;
  for (const float sample : clip.Samples()) {
    hash ^= std::bit_cast<std::uint32_t>(sample);
    hash *= 1099511628211ull;
  }
  return hash;
}

TEST(MusicLoopTest, IsTheSameTwentySecondsOfSoundOnEveryRun) {
  const auto clip = Content::Audio::MusicLoop();
  ASSERT_NE(clip, nullptr);
  EXPECT_EQ(clip->Channels(), 1);
  EXPECT_EQ(clip->Frames(), 20 * 44100);
  EXPECT_EQ(SampleHash(*clip), 6291702342401380471u);
}

TEST(MusicLoopTest, EveryCallSharesTheOneRendering) {
  EXPECT_EQ(Content::Audio::MusicLoop(), Content::Audio::MusicLoop());
}

}  // namespace
