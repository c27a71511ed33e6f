// The music loop the scenes play: the same samples on every run, however and
// whenever it is rendered.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>

#include "content/audio/MusicContent.h"
#include "content/audio/MusicLoop.h"
#include "engine/audio/AudioSource.h"
#include "tests/game/GameFixture.h"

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

// A window's game renders the loop while it starts: a board that opens sooner
// does not wait for it, and its music starts once the loop is there.
class MusicWhileTheLoopRendersTest : public Testing::GameFixture {};

TEST_F(MusicWhileTheLoopRendersTest, TheSceneOpensAtOnceAndTheMusicStartsWhenTheLoopIsReady) {
  Content::Audio::PrepareMusicLoop();
  if (!Content::Audio::MusicLoopIsBeingRendered()) GTEST_SKIP() << "the loop was rendered earlier in this process";
  Engine::GameObject* music = Content::Audio::BuildMusic();
  auto* source = music->GetComponent<Engine::AudioSource>();
  EXPECT_EQ(source->Clip(), nullptr) << "the scene waited for the loop";
  Step(2);
  const auto loop = Content::Audio::MusicLoop();  // the test waits for it instead
  Step();
  EXPECT_EQ(source->Clip(), loop);
  EXPECT_TRUE(source->IsPlaying());
  Step(30);
  EXPECT_TRUE(source->IsPlaying()) << "started once, and looping";
}

}  // namespace
