/*
 * Plays clips of known constant level through audio sources and compares the mixed samples, the
 * playback time and the playing state with values worked out by hand. Sources are configured while
 * their object is inactive, then played. Sound moves on either by stepping the engine, whose
 * output consumes it frame by frame, or by calling the system's Mix or Skip directly; both advance
 * the same playback positions. The last tests replace the output and pull the mix from a second
 * thread while sources come and go.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <thread>
#include <vector>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioOutput.h"
#include "engine/core/Debug.h"
#include "tests/support/CaseName.h"
#include "tests/support/EngineFixture.h"

namespace {

using Engine::AudioClip;
using Engine::AudioSource;
using Engine::AudioSystem;

// A clip holding one constant level, so any sample of the mix shows the gain applied.
std::shared_ptr<const AudioClip> Level(float value, float seconds = 1.0f, int rate = AudioSystem::SampleRate) {
  // The frame count is cut down to a whole number: 0.1 s at 44100 gives 4410 samples, 0.13 s at
  // 22050 gives 2866.
  return AudioClip::Create("level", 1, rate, std::vector<float>(static_cast<size_t>(seconds * rate), value));
}

class AudioSourceTest : public Testing::EngineFixture {
 protected:
  AudioSource* MakeSource(std::shared_ptr<const AudioClip> clip, bool playOnAwake = false) {
    auto* object = Make("Speaker");
    object->SetActive(false);  // so the settings are in place before it is enabled
    auto* source = object->AddComponent<AudioSource>();
    source->SetClip(std::move(clip));
    source->SetPlayOnAwake(playOnAwake);
    object->SetActive(true);
    return source;
  }
  // The first frame of a fresh mix, left and right.
  std::vector<float> MixFrames(int frames = 64) {
    // Two samples per frame, left then right. The 99 fill is far outside the mix's range, so a
    // sample that Mix failed to write would stand out. Each call also plays the sources on by that
    // many frames.
    std::vector<float> out(static_cast<size_t>(frames) * 2, 99.0f);
    Audio().Mix(out.data(), frames);
    return out;
  }
  AudioSystem& Audio() { return runtime->Service<AudioSystem>(); }
};

struct ChainCase {
  const char* name;
  float groupDb;
  float masterDb;
  // The source level times the gain of each group: with both at -6 dB, 0.8 x 0.501 x 0.501 =
  // 0.2008.
  float expected;  // for a level of 0.8
};

class MixThroughGroups : public AudioSourceTest, public ::testing::WithParamInterface<ChainCase> {};

TEST_P(MixThroughGroups, AppliesEveryGroupOfTheChain) {
  Engine::AudioMixer mixer("Main");
  auto sound = mixer.AddGroup("Sound");
  mixer.ExposeParameter("Sound", sound);
  mixer.ExposeParameter("AllVolume", mixer.Master());
  mixer.SetFloat("Sound", GetParam().groupDb);
  mixer.SetFloat("AllVolume", GetParam().masterDb);
  auto* source = MakeSource(Level(0.8f));
  // Only the child group is assigned; the master's gain has to arrive through the group's parent.
  source->SetOutputAudioMixerGroup(sound);
  source->Play();
  for (float sample : MixFrames()) EXPECT_NEAR(sample, GetParam().expected, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Levels, MixThroughGroups,
                         ::testing::Values(ChainCase{"Unchanged", 0, 0, 0.8f},
                                           ChainCase{"GroupDown6dB", -6, 0, 0.4008f},
                                           ChainCase{"GroupAndMasterDown6dB", -6, -6, 0.2008f},
                                           ChainCase{"GroupSilenced", -80, 0, 0},
                                           ChainCase{"MasterSilenced", 0, -80, 0}),
                         Testing::ByName());

TEST_F(AudioSourceTest, StereoClipsKeepTheirSidesAndVolumeScalesThem) {
  // The two sides differ in size and sign, so swapping them or folding them together would change
  // the result. At volume 0.5 they become 0.25 and -0.125.
  auto* source = MakeSource(AudioClip::Create("stereo", 2, AudioSystem::SampleRate, {0.5f, -0.25f, 0.5f, -0.25f}));
  source->SetVolume(0.5f);
  source->Play();
  auto out = MixFrames(2);
  EXPECT_FLOAT_EQ(out[0], 0.25f);
  EXPECT_FLOAT_EQ(out[1], -0.125f);
  EXPECT_FLOAT_EQ(out[2], 0.25f);
  EXPECT_FLOAT_EQ(out[3], -0.125f);
}

TEST_F(AudioSourceTest, SilenceWithoutSourcesAndLoudSumsAreLimited) {
  for (float sample : MixFrames()) EXPECT_EQ(sample, 0.0f);
  MakeSource(Level(0.7f))->Play();
  MakeSource(Level(0.7f))->Play();
  // Two sources of 0.7 add up to 1.4, which has to come out limited to 1.0.
  for (float sample : MixFrames()) EXPECT_FLOAT_EQ(sample, 1.0f);
}

TEST_F(AudioSourceTest, StopsWhenTheClipEnds) {
  auto* source = MakeSource(Level(0.5f, 0.1f));
  source->Play();
  StepSeconds(0.05);
  EXPECT_TRUE(source->IsPlaying());
  EXPECT_NEAR(source->Time(), 0.05f, 1e-3f);
  // Brings the total to 0.11 s, just past the end of the 0.1 s clip.
  StepSeconds(0.06);
  EXPECT_FALSE(source->IsPlaying());
  for (float sample : MixFrames()) EXPECT_EQ(sample, 0.0f);
}

TEST_F(AudioSourceTest, LoopsWhenTold) {
  auto* source = MakeSource(Level(0.5f, 0.1f));
  source->SetLoop(true);
  source->Play();
  StepSeconds(0.35);
  EXPECT_TRUE(source->IsPlaying());
  // 0.35 s is three full rounds of the 0.1 s clip and 0.05 s of the fourth; the time reported is
  // the place within the clip, not the total played.
  EXPECT_NEAR(source->Time(), 0.05f, 1e-3f);
  // Switching looping off lets the current round finish: 0.05 s of it remain, and the next step
  // covers 0.06 s.
  source->SetLoop(false);
  StepSeconds(0.06);
  EXPECT_FALSE(source->IsPlaying());
}

struct LengthCase {
  const char* name;
  float pitch;
  int clipRate;
  double playsFor;  // seconds of a 0.2 s clip
};

// The length heard is the clip's length divided by its pitch, so 0.2 s at pitch 2 lasts 0.1 s. The
// clip's sample rate must not alter it: 4410 samples at 22050 Hz still last 0.2 s in a 44100 Hz
// mix.
class PlaybackLength : public AudioSourceTest, public ::testing::WithParamInterface<LengthCase> {};

TEST_P(PlaybackLength, FollowsPitchAndTheClipsOwnRate) {
  auto* source = MakeSource(Level(0.5f, 0.2f, GetParam().clipRate));
  source->SetPitch(GetParam().pitch);
  source->Play();
  // Looks 0.02 s before the expected end and again 0.02 s after it, which leaves room for playback
  // moving in whole blocks.
  StepSeconds(GetParam().playsFor - 0.02);
  EXPECT_TRUE(source->IsPlaying());
  StepSeconds(0.04);
  EXPECT_FALSE(source->IsPlaying());
}

INSTANTIATE_TEST_SUITE_P(Rates, PlaybackLength,
                         ::testing::Values(LengthCase{"NormalPitch", 1, 44100, 0.2},
                                           LengthCase{"DoublePitch", 2, 44100, 0.1},
                                           LengthCase{"HalfPitch", 0.5f, 44100, 0.4},
                                           LengthCase{"ClipAtHalfTheMixRate", 1, 22050, 0.2}),
                         Testing::ByName());

TEST_F(AudioSourceTest, OneShotsOverlapAndPlayRestarts) {
  auto* source = MakeSource(Level(0.25f));
  source->Play();
  source->Play();  // restarts the main clip rather than adding to it
  EXPECT_NEAR(MixFrames()[0], 0.25f, 1e-6f);
  source->PlayOneShot(Level(0.25f, 0.1f));
  source->PlayOneShot(Level(0.25f, 0.1f), 0.5f);
  // The main clip gives 0.25, the first one-shot 0.25 and the second 0.25 x 0.5 = 0.125, together
  // 0.625.
  EXPECT_NEAR(MixFrames()[0], 0.625f, 1e-6f);
  // Stop has to end the one-shots as well as the main clip, or the next mix would not be zero.
  source->Stop();
  EXPECT_FALSE(source->IsPlaying());
  EXPECT_EQ(MixFrames()[0], 0.0f);
}

TEST_F(AudioSourceTest, OneShotsEndOnTheirOwnAndKeepTheSourcePlayingMeanwhile) {
  auto* source = MakeSource(Level(0.25f));
  source->PlayOneShot(Level(0.25f, 0.1f));
  // The main clip was never started, so the one-shot alone makes the source count as playing.
  EXPECT_TRUE(source->IsPlaying());
  source->SetLoop(true);  // a one-shot never loops
  StepSeconds(0.12);
  EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioSourceTest, MutedAndPausedSourcesAreSilent) {
  auto* source = MakeSource(Level(0.5f, 0.2f));
  source->Play();
  source->SetMute(true);
  StepSeconds(0.1);
  EXPECT_TRUE(source->IsPlaying());  // muting does not stop the clip's time
  EXPECT_EQ(MixFrames()[0], 0.0f);
  source->SetMute(false);
  // About 0.1 s of the clip is left here. The 0.2 s spent paused would outlast it, so hearing 0.5
  // after UnPause shows that the position stood still.
  source->Pause();
  EXPECT_FALSE(source->IsPlaying());
  StepSeconds(0.2);
  source->UnPause();
  EXPECT_TRUE(source->IsPlaying());
  EXPECT_NEAR(MixFrames()[0], 0.5f, 1e-6f);
}

// Switches a sibling source's play on awake off in its creation step, as the
// game's components do with the sounds they play themselves.
class SilencesSiblingSource : public Engine::Component {
 public:
  void Awake() override { GetComponent<AudioSource>()->SetPlayOnAwake(false); }
};

TEST_F(AudioSourceTest, PlaysOnAwakeOnceUnlessSwitchedOffInTheSameFrame) {
  auto* playing = MakeSource(Level(0.5f, 0.5f), true);
  auto* silenced = MakeSource(Level(0.5f, 0.5f), true);
  // MakeSource has already activated the object at this point. For the sibling's Awake to have a
  // say, play on awake must wait beyond the activation itself and read the setting later.
  silenced->gameObject().AddComponent<SilencesSiblingSource>();
  Step();
  EXPECT_TRUE(playing->IsPlaying());
  EXPECT_FALSE(silenced->IsPlaying());

  playing->SetEnabled(false);  // disabling stops it
  EXPECT_FALSE(playing->IsPlaying());
  playing->SetEnabled(true);  // only the first enable plays
  Step();
  EXPECT_FALSE(playing->IsPlaying());
}

TEST_F(AudioSourceTest, DisabledSourcesDoNotPlay) {
  // The capture is set up before the call that logs, so that the warning is caught.
  Engine::LogCapture log;
  auto* source = MakeSource(Level(0.5f));
  source->SetEnabled(false);
  source->Play();
  EXPECT_FALSE(source->IsPlaying());
  EXPECT_TRUE(log.Contains("Can not play a disabled audio source"));
}

TEST_F(AudioSourceTest, DestroyedSourcesFallSilent) {
  auto* source = MakeSource(Level(0.5f));
  source->Play();
  runtime->Destroy(&source->gameObject());
  // Destroy takes effect at the end of a frame, so a step is needed before the mix is checked.
  Step();
  EXPECT_EQ(MixFrames()[0], 0.0f);
}

TEST_F(AudioSourceTest, NullOutputConsumesOneFramesWorthOfSoundPerFrame) {
  auto& output = dynamic_cast<Engine::NullAudioOutput&>(Audio().Output());
  Step(60);
  // At 60 steps to the second each step consumes 44100 / 60 = 735 frames, so 60 steps make exactly
  // one second's worth.
  EXPECT_EQ(output.FramesConsumed(), AudioSystem::SampleRate);
  Step(7);
  EXPECT_EQ(output.FramesConsumed(), AudioSystem::SampleRate + 7 * 735);
}

// Headless frames skip the mixing; every source must still stand where the mix would have left it.
TEST_F(AudioSourceTest, SkippingPlaysEverySourceOnAsMixingDoes) {
  struct Setup {
    float pitch;
    int clipRate;
    bool loop;
  };
  // Mixes looping and ending clips with whole and fractional steps through the samples. At pitch 1
  // the 0.13 s clip has 5733 frames and ends inside the 4410 block, after 1736 frames have gone
  // by; at pitch 3 it lasts 1911 frames and ends in that same block.
  const std::vector<Setup> setups{{1.0f, AudioSystem::SampleRate, true}, {1.37f, 22050, true},
                                  {0.8f, 48000, false},  {1.0f, AudioSystem::SampleRate, false},
                                  {2.0f, AudioSystem::SampleRate, true}, {3.0f, AudioSystem::SampleRate, false}};
  std::vector<AudioSource*> sources;
  for (const Setup& setup : setups) {
    sources.push_back(MakeSource(Level(0.5f, 0.13f, setup.clipRate)));
    sources.back()->SetPitch(setup.pitch);
    sources.back()->SetLoop(setup.loop);
  }
  const auto playFromStart = [&](const std::function<void(int)>& advance) {
    // Play restarts the main clip, so the mixed run and the skipped run both begin at zero on the
    // same sources.
    for (AudioSource* source : sources) source->Play();
    sources.back()->PlayOneShot(Level(0.25f, 0.05f));
    std::vector<std::pair<float, bool>> states;
    // Uneven block sizes, down to a single frame, make clips end and wrap in the middle of blocks
    // as well as between them.
    for (int block : {735, 1000, 1, 4410, 735, 2205}) {
      advance(block);
      for (const AudioSource* source : sources) states.emplace_back(source->Time(), source->IsPlaying());
    }
    return states;
  };
  std::vector<float> out;
  const auto mixed = playFromStart([&](int frames) {
    out.resize(static_cast<size_t>(frames) * 2);
    Audio().Mix(out.data(), frames);
  });
  const auto skipped = playFromStart([&](int frames) { Audio().Skip(frames); });
  // The times are compared exactly, without tolerance: Skip has to arrive at the very same
  // floating point positions as Mix.
  EXPECT_EQ(skipped, mixed);
}

// Records what it is given, as a device output would pull it.
class RecordingOutput : public Engine::AudioOutput {
 public:
  explicit RecordingOutput(std::vector<float>& record) : _record(record) {}
  void Update(AudioSystem& system, float) override {
    std::vector<float> block(8);
    system.Mix(block.data(), 4);
    _record.insert(_record.end(), block.begin(), block.end());
  }

 private:
  std::vector<float>& _record;
};

TEST_F(AudioSourceTest, SwappedOutputReceivesTheMix) {
  std::vector<float> record;
  Audio().SetOutput(std::make_unique<RecordingOutput>(record));
  MakeSource(Level(0.3f))->Play();
  Step(2);
  // Two steps of four frames with two channels each make 16 samples.
  ASSERT_EQ(record.size(), 16u);
  for (float sample : record) EXPECT_FLOAT_EQ(sample, 0.3f);
}

// A device callback thread pulls the mix while the game changes its sources;
// run under ThreadSanitizer this shows the mixer's locking holds.
TEST_F(AudioSourceTest, MixCanBePulledFromAnotherThread) {
  Engine::AudioMixer mixer("Main");
  std::atomic<bool> done{false};
  std::atomic<int> blocks{0};
  AudioSystem& audio = Audio();  // made on the main thread, as the window's output would be
  std::thread device([&] {
    std::vector<float> block(512);
    while (!done) {
      audio.Mix(block.data(), 256);
      ++blocks;
    }
  });
  // The 0.05 s clips end by themselves while every third object is destroyed early, so the device
  // thread meets sources in both ways of going. The volume runs from 0 down to -79 dB, staying
  // above the level that counts as silence.
  for (int i = 0; i < 200; ++i) {
    auto* source = MakeSource(Level(0.2f, 0.05f));
    source->SetOutputAudioMixerGroup(mixer.Master());
    source->Play();
    source->PlayOneShot(Level(0.1f, 0.02f));
    mixer.Master()->SetVolume(static_cast<float>(-(i % 80)));
    if (i % 3 == 0) runtime->Destroy(&source->gameObject());
    Step();
  }
  while (blocks < 10) std::this_thread::yield();
  // Set only after ten blocks have been mixed, so the test can't pass without the thread having
  // run. The join must follow before the function returns, because the thread uses its local
  // variables by reference.
  done = true;
  device.join();
  EXPECT_GE(blocks.load(), 10);
}

}  // namespace
