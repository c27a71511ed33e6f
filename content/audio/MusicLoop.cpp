#include "content/audio/MusicLoop.h"

#include <array>
#include <chrono>
#include <optional>
#include <future>
#include <mutex>
#include <vector>

#include "engine/audio/Sequencer.h"

namespace Content::Audio {
namespace {

using Engine::Synth::Envelope;
using Engine::Synth::Instrument;
using Engine::Synth::NoiseBurst;
using Engine::Synth::Sequencer;
using Engine::Synth::Waveform;

constexpr float BeatsPerMinute = 96;
constexpr int BeatsPerBar = 4;
constexpr int Bars = 8;  // 8 bars at 96 bpm: 20 s

// I - vi - IV - V, twice; each chord as MIDI notes around middle C, and its bass root.
struct Bar {
  std::vector<int> chord;
  int bass;
};
const std::array<Bar, 4> Progression{{
    {{60, 64, 67}, 36},  // C
    {{57, 60, 64}, 33},  // A minor
    {{53, 57, 60}, 29},  // F
    {{55, 59, 62}, 31},  // G
}};

// A melody of eighth notes per bar (0 is a rest), on the chord's tones.
const std::array<std::array<int, 8>, Bars> Melody{{
    {{72, 0, 76, 0, 79, 76, 74, 0}},
    {{72, 0, 69, 0, 72, 0, 76, 0}},
    {{77, 0, 76, 74, 72, 0, 69, 0}},
    {{71, 0, 74, 0, 79, 0, 77, 74}},
    {{76, 0, 79, 0, 84, 0, 79, 76}},
    {{81, 0, 79, 76, 72, 0, 76, 0}},
    {{77, 79, 81, 0, 77, 0, 72, 0}},
    {{74, 0, 71, 0, 67, 0, 71, 74}},
}};

const Instrument Pad{Waveform::Triangle, 0.22f, Envelope{0.4f, 0.6f, 0.6f, 0.8f}};
const Instrument Bass{Waveform::Sine, 0.45f, Envelope{0.01f, 0.3f, 0.5f, 0.2f}};
const Instrument Bell{Waveform::Sine, 0.2f, Envelope::Percussive(0.6f)};
const NoiseBurst Shaker{0.05f, 0.3f, Envelope::Percussive(0.05f)};
const NoiseBurst Thump{0.12f, 0.9f, Envelope::Percussive(0.12f)};

using Rendering = std::shared_future<std::shared_ptr<const Engine::AudioClip>>;

// Rendered once: every opening of the board plays the same loop. The first
// request decides where: on a thread of its own, or at the first use.
// Without `where`, only what was requested so far (possibly nothing).
Rendering TheRendering(std::optional<std::launch> where) {
  static std::mutex guard;
  static Rendering rendering;
  const std::lock_guard<std::mutex> lock(guard);
  if (!rendering.valid() && where) rendering = std::async(*where, RenderMusicLoop).share();
  return rendering;
}

}  // namespace

void PrepareMusicLoop() { TheRendering(std::launch::async); }

bool MusicLoopIsBeingRendered() {
  const Rendering rendering = TheRendering(std::nullopt);
  return rendering.valid() &&
         rendering.wait_for(std::chrono::seconds(0)) == std::future_status::timeout;
}

std::shared_ptr<const Engine::AudioClip> MusicLoop() { return TheRendering(std::launch::deferred).get(); }

std::shared_ptr<const Engine::AudioClip> RenderMusicLoop() {
  Sequencer music(BeatsPerMinute, Bars * BeatsPerBar);
  for (int bar = 0; bar < Bars; ++bar) {
    const auto start = static_cast<float>(bar * BeatsPerBar);
    const Bar& harmony = Progression[static_cast<size_t>(bar) % Progression.size()];
    music.AddChord(start, BeatsPerBar, harmony.chord, Pad);
    music.AddNote(start, 1.5f, harmony.bass, Bass);
    music.AddNote(start + 2, 1.5f, harmony.bass + 7, Bass);
    for (int eighth = 0; eighth < 8; ++eighth) {
      const float beat = start + static_cast<float>(eighth) * 0.5f;
      if (const int note = Melody[static_cast<size_t>(bar)][static_cast<size_t>(eighth)]; note != 0)
        music.AddNote(beat, 0.5f, note, Bell);
      music.AddHit(beat, eighth % 4 == 0 ? Thump : Shaker);
    }
  }
  return music.Render("MusicLoop");
}

}  // namespace Content::Audio
