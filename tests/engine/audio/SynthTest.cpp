/*
 * Renders tones, noise, chords and a short sequence into sample buffers and measures the result
 * instead of comparing recorded sound. Pitch is read from the number of sign changes in a stretch
 * of samples and loudness from the largest absolute value. Sample positions are seconds times
 * 44100, so 4410 stands for 0.1 s. Envelopes are also checked directly, and the last tests cover
 * turning buffers and sequences into clips.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/Sequencer.h"
#include "engine/audio/SynthBuffer.h"
#include "engine/core/Exceptions.h"
#include "tests/support/CaseName.h"

namespace {

using namespace Engine::Synth;

// A wave of one cycle changes sign twice, so a pitch f held for t seconds gives about 2 x f x t
// crossings: 440 Hz over 0.4 s gives 352. Zero counts as positive, so silence yields none. The end
// is exclusive and must not exceed the size.
int ZeroCrossings(const std::vector<float>& samples, size_t from, size_t to) {
  int crossings = 0;
  for (size_t i = from + 1; i < to; ++i)
    if ((samples[i - 1] < 0) != (samples[i] < 0)) ++crossings;
  return crossings;
}

float Peak(const std::vector<float>& samples, size_t from, size_t to) {
  float peak = 0;
  for (size_t i = from; i < to; ++i) peak = std::max(peak, std::abs(samples[i]));
  return peak;
}

TEST(Synth, ToneHasItsPitchAndDiesAwayAfterRelease) {
  SynthBuffer buffer(1.0f);
  Instrument sine{Waveform::Sine, 0.5f, {0.01f, 0.05f, 0.8f, 0.1f}};
  buffer.AddTone(0.0f, 0.5f, 440.0f, sine);
  const auto& s = buffer.Samples();
  EXPECT_NEAR(ZeroCrossings(s, 4410, 22050), 2 * 440 * 0.4, 3);  // 0.1 s .. 0.5 s
  EXPECT_NEAR(Peak(s, 4410, 22050), 0.4f, 0.01f);                  // amplitude times sustain
  // The note is held for 0.5 s and released over 0.1 s, ending at sample 26460; the 10 extra
  // samples allow for rounding at the edge.
  EXPECT_EQ(Peak(s, 26460 + 10, s.size()), 0.0f);                  // silent after 0.6 s
}

TEST(Synth, GlideRisesOverTheHeldTimeAndStaysAtItsTarget) {
  SynthBuffer buffer(1.0f);
  buffer.AddTone(0.0f, 0.5f, 200.0f, Instrument{Waveform::Sine, 0.5f, {0, 0, 1, 0.5f}}, 800.0f);
  const auto& s = buffer.Samples();
  EXPECT_NEAR(ZeroCrossings(s, 0, 2205), 2 * 207 * 0.05, 2);       // 200 Hz rising
  // The glide moves by equal ratios, not equal steps: 200 to 800 Hz is two octaves, so halfway
  // through it stands at 400 Hz. Over the next 0.05 s it averages about 429 Hz, or 43 crossings; a
  // linear glide would give about 53.
  EXPECT_NEAR(ZeroCrossings(s, 11025, 13230), 2 * 429 * 0.05, 2);  // from an octave up, halfway
  EXPECT_NEAR(ZeroCrossings(s, 26460, 30870), 2 * 800 * 0.1, 2);   // 800 Hz through the release
}

struct EnvelopeCase {
  const char* name;
  float time;
  float held;
  float gain;
};

class EnvelopeShape : public ::testing::TestWithParam<EnvelopeCase> {};

TEST_P(EnvelopeShape, GivesTheGainAtATime) {
  // Attack 0.1 s, decay 0.1 s to a sustain of 0.5, release 0.2 s. Halfway down the decay the gain
  // is 0.75, and 0.1 s into the release it is 0.25.
  const Envelope envelope{0.1f, 0.1f, 0.5f, 0.2f};
  EXPECT_NEAR(envelope.GainAt(GetParam().time, GetParam().held), GetParam().gain, 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(Stages, EnvelopeShape,
                         ::testing::Values(EnvelopeCase{"BeforeTheNote", -0.1f, 1, 0},
                                           EnvelopeCase{"HalfwayUpTheAttack", 0.05f, 1, 0.5f},
                                           EnvelopeCase{"AttackPeak", 0.1f, 1, 1},
                                           EnvelopeCase{"HalfwayDownTheDecay", 0.15f, 1, 0.75f},
                                           EnvelopeCase{"Sustain", 0.5f, 1, 0.5f},
                                           EnvelopeCase{"HalfwayThroughTheRelease", 1.1f, 1, 0.25f},
                                           EnvelopeCase{"AfterTheRelease", 1.3f, 1, 0},
                                           // let go during the attack: attack and decay still play
                                           EnvelopeCase{"ShortNoteStillDecays", 0.15f, 0.01f, 0.75f},
                                           EnvelopeCase{"ShortNoteReleasesAfterTheDecay", 0.3f, 0.01f, 0.25f}),
                         Testing::ByName());

TEST(Synth, NoiseIsTheSameForTheSameSeedOnly) {
  auto burst = [](std::uint64_t seed) {
    SynthBuffer buffer(0.2f, false, seed);
    buffer.AddNoise(0.0f, 0.0f, NoiseBurst{0.5f, 0.3f, Envelope::Percussive(0.15f)});
    return buffer.Samples();
  };
  EXPECT_EQ(burst(3), burst(3));
  EXPECT_NE(burst(3), burst(4));
  // Rules out that the equal buffers above were merely silent.
  EXPECT_GT(Peak(burst(3), 0, 2205), 0.1f);
}

TEST(Synth, ChordsShareTheInstrumentsAmplitudeAndNormalizeSetsThePeak) {
  SynthBuffer buffer(0.5f);
  buffer.AddChord(0.0f, 0.3f, {261.6f, 329.6f, 392.0f}, Instrument{Waveform::Square, 0.9f, {0, 0, 1, 0}});
  // Three notes together peak at the instrument's 0.9, not at 2.7.
  EXPECT_NEAR(Peak(buffer.Samples(), 0, buffer.Samples().size()), 0.9f, 1e-4f);
  buffer.Normalize(0.5f);
  EXPECT_NEAR(Peak(buffer.Samples(), 0, buffer.Samples().size()), 0.5f, 1e-5f);
}

// A music loop is seconds of samples: made into a clip, they are handed over, not held twice.
TEST(Synth, AFinishedBufferHandsItsSamplesOverToTheClip) {
  SynthBuffer buffer(0.5f);
  buffer.AddTone(0.0f, 0.3f, 440.0f, Instrument{Waveform::Sine, 0.5f, {0.01f, 0.1f, 0.6f, 0.2f}});
  const std::vector<float> sounded = buffer.Samples();
  // The address is taken before the move; finding it again in the clip proves that the storage
  // itself changed hands.
  const float* held = buffer.Samples().data();
  const auto clip = std::move(buffer).ToClip("Tone");
  EXPECT_EQ(clip->Samples(), sounded);
  EXPECT_EQ(clip->Samples().data(), held) << "the clip copied the samples";
}

TEST(Synth, SequenceLoopsSeamlesslyAtItsTempo) {
  Sequencer sequence(120, 8);  // four seconds
  // Half a second per beat puts the note at 3.75 s, sample 165375. Held for one beat and released
  // over 0.2 s, it ends at 4.45 s, so its last 0.45 s wrap round to the start, which is silent
  // again by sample 22050. Note 69 is the A at 440 Hz.
  sequence.AddNote(7.5f, 1.0f, 69, Instrument{Waveform::Triangle, 0.5f, {0.01f, 0.1f, 0.6f, 0.2f}});
  auto clip = sequence.Render("Music");
  EXPECT_EQ(clip->Channels(), 1);
  EXPECT_NEAR(clip->Length(), 4.0f, 1e-4f);
  const auto& s = clip->Samples();
  EXPECT_GT(Peak(s, 0, 17640), 0.1f);         // the tail past 4 s comes in at the start...
  EXPECT_EQ(Peak(s, 22050, 165375), 0.0f);    // ...and nothing else sounds before 3.75 s
  EXPECT_NEAR(ZeroCrossings(s, 165375, 176400), 2 * 440 * 0.25, 3);
}

TEST(Synth, RejectsBadShapes) {
  EXPECT_THROW(Engine::AudioClip("bad", 3, 44100, {}), Engine::ArgumentException);
  // One sample can't fill a frame of two channels.
  EXPECT_THROW(Engine::AudioClip("bad", 2, 44100, {0.1f}), Engine::ArgumentException);
  EXPECT_THROW(Engine::AudioClip("bad", 1, 0, {}), Engine::ArgumentException);
  EXPECT_THROW(Sequencer(0, 4), Engine::ArgumentException);
  EXPECT_NO_THROW(Engine::AudioClip("empty", 1, 44100, {}));
}

}  // namespace
