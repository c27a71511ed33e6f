/*
 * Checks the mixer's decibel arithmetic by itself, then a mixer with two groups under its master.
 * The fixture exposes all three levels as named parameters; the tests set levels by name and read
 * them back through the parameter, the group, or the product of gains up the chain. A group has to
 * be added before its level can be exposed, so setup works in that order.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioMixer.h"
#include "engine/core/Exceptions.h"
#include "tests/support/CaseName.h"

namespace {

using Engine::AudioMixer;

struct GainCase {
  const char* name;
  float decibels;
  float gain;
};

class DecibelGain : public ::testing::TestWithParam<GainCase> {};

TEST_P(DecibelGain, ConvertsToLinearAmplitude) {
  EXPECT_NEAR(AudioMixer::DecibelsToGain(GetParam().decibels), GetParam().gain, 1e-3f);
}

// Amplitude follows 10^(dB/20), so -6 dB gives 10^-0.3, about 0.501. From -80 dB downwards the
// expected gain is zero rather than a tiny remainder.
INSTANTIATE_TEST_SUITE_P(Levels, DecibelGain,
                         ::testing::Values(GainCase{"ZeroIsUnity", 0, 1}, GainCase{"Minus6IsAboutHalf", -6, 0.501f},
                                           GainCase{"Minus20IsATenth", -20, 0.1f},
                                           GainCase{"Plus6IsAboutDouble", 6, 1.995f},
                                           GainCase{"Minus80IsSilence", -80, 0},
                                           GainCase{"BelowMinus80IsSilence", -120, 0}),
                         Testing::ByName());

class MixerParameters : public ::testing::Test {
 protected:
  void SetUp() override {
    auto music = mixer.AddGroup("Music");
    auto sound = mixer.AddGroup("Sound");
    mixer.ExposeParameter("Music", music);
    mixer.ExposeParameter("Sound", sound);
    mixer.ExposeParameter("AllVolume", mixer.Master());
  }
  AudioMixer mixer{"Main"};
};

TEST_F(MixerParameters, SetFloatDrivesTheNamedGroupOnly) {
  EXPECT_TRUE(mixer.SetFloat("Music", -80));
  float level = 1;
  ASSERT_TRUE(mixer.GetFloat("Music", level));
  EXPECT_FLOAT_EQ(level, -80);
  EXPECT_FLOAT_EQ(mixer.FindGroup("Music")->Volume(), -80);
  EXPECT_FLOAT_EQ(mixer.FindGroup("Sound")->Volume(), 0);
  EXPECT_FLOAT_EQ(mixer.Master()->Volume(), 0);
}

TEST_F(MixerParameters, UnknownNamesAreReportedAndChangeNothing) {
  // The 7 is a marker: a failed read must leave the caller's variable as it was.
  float level = 7;
  EXPECT_FALSE(mixer.SetFloat("Voices", -10));
  EXPECT_FALSE(mixer.GetFloat("Voices", level));
  EXPECT_FLOAT_EQ(level, 7);
  EXPECT_FALSE(mixer.GetFloat("music", level));  // names are exact
}

TEST_F(MixerParameters, LevelsAreClampedToTheMixersRange) {
  mixer.SetFloat("Sound", -200);
  mixer.SetFloat("Music", 50);
  float level = 0;
  mixer.GetFloat("Sound", level);
  EXPECT_FLOAT_EQ(level, AudioMixer::SilenceDb);
  mixer.GetFloat("Music", level);
  EXPECT_FLOAT_EQ(level, AudioMixer::MaxDb);
}

TEST_F(MixerParameters, GroupGainIsTheProductOfItsChain) {
  auto effects = mixer.AddGroup("Effects", mixer.FindGroup("Sound"));
  mixer.SetFloat("AllVolume", -6);
  mixer.SetFloat("Sound", -6);
  // Effects hangs under Sound, which hangs under the master: 1 (its own level) x 0.501 x 0.501 =
  // 0.251.
  EXPECT_NEAR(effects->ChainGain(), 0.251f, 1e-3f);
  mixer.SetFloat("AllVolume", -80);
  // Compared exactly, because the plain formula would still leave about 0.0001 at -80 dB; silence
  // anywhere in the chain has to give a true zero.
  EXPECT_EQ(effects->ChainGain(), 0.0f);
}

TEST_F(MixerParameters, RejectsDuplicateNamesAndForeignGroups) {
  AudioMixer other("Other");
  EXPECT_THROW(mixer.AddGroup("Music"), Engine::ArgumentException);
  EXPECT_THROW(mixer.ExposeParameter("Music", mixer.FindGroup("Sound")), Engine::ArgumentException);
  EXPECT_THROW(mixer.ExposeParameter("Foreign", other.Master()), Engine::ArgumentException);
  EXPECT_THROW(mixer.AddGroup("Child", other.Master()), Engine::ArgumentException);
}

}  // namespace
