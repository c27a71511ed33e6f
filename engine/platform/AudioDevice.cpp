/*
 * Feeds mixed sound to an SDL audio device by queueing it instead of through a callback.
 * Construction opens a device and starts it playing, each Update tops the queue up to a fixed
 * lead, and destruction closes it. A nonzero _device means this object holds both an open device
 * and one initialisation of SDL's audio subsystem.
 */
#include "engine/platform/AudioDevice.h"

#include <SDL.h>

#include <stdexcept>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Debug.h"

namespace Engine::Platform {

AudioDevice::AudioDevice() {
  // The default driver first (whatever SDL_AUDIODRIVER names, else SDL's own
  // choice); on a machine without a sound card that fails, and the dummy
  // driver keeps the game running silent.
  if (TryOpen(nullptr)) return;
  if (TryOpen("dummy")) {
    Debug::Log("No sound device: running silent");
    return;
  }
  throw std::runtime_error(std::string("Cannot open any audio output: ") + SDL_GetError());
}

AudioDevice::~AudioDevice() { Close(); }

bool AudioDevice::TryOpen(const char* driver) {
  // Override priority makes this choice win over the SDL_AUDIODRIVER environment variable.
  if (driver != nullptr) SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, driver, SDL_HINT_OVERRIDE);
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  SDL_AudioSpec wanted{};
  wanted.freq = AudioSystem::SampleRate;
  wanted.format = AUDIO_F32SYS;
  wanted.channels = AudioSystem::Channels;
  wanted.samples = 1024;
  wanted.callback = nullptr;  // queued from the main thread
  // Allowing no changes makes SDL convert for the hardware, so the queue always takes floats at
  // the mixer's rate and channel count.
  _device = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
  if (_device == 0) {
    // Undoes the initialisation above, so the next attempt can start with another driver.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  const char* current = SDL_GetCurrentAudioDriver();
  _driver = current != nullptr ? current : "";
  // SDL opens devices paused; nothing queued would play without this.
  SDL_PauseAudioDevice(_device, 0);
  return true;
}

void AudioDevice::Close() {
  if (_device == 0) return;
  SDL_CloseAudioDevice(_device);
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  _device = 0;
}

namespace {
constexpr int BytesPerFrame = AudioSystem::Channels * static_cast<int>(sizeof(float));
}

float AudioDevice::QueuedSeconds() const {
  return static_cast<float>(SDL_GetQueuedAudioSize(_device) / BytesPerFrame) / AudioSystem::SampleRate;
}

void AudioDevice::Update(AudioSystem& system, float /*unscaledDeltaTime*/) {
  const int queuedFrames = static_cast<int>(SDL_GetQueuedAudioSize(_device)) / BytesPerFrame;
  const int wantedFrames = static_cast<int>(QueueAheadSeconds * AudioSystem::SampleRate);
  // Only the shortfall is mixed: with 3840 frames wanted and 3000 queued, 840 are added.
  if (queuedFrames >= wantedFrames) return;
  const int frames = wantedFrames - queuedFrames;
  _buffer.resize(static_cast<size_t>(frames) * AudioSystem::Channels);
  system.Mix(_buffer.data(), frames);
  // SDL copies the samples, so _buffer can be reused on the next call.
  SDL_QueueAudio(_device, _buffer.data(), static_cast<Uint32>(_buffer.size() * sizeof(float)));
}

}  // namespace Engine::Platform
