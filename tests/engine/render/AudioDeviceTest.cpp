#include "engine/platform/AudioDevice.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Debug.h"

namespace {

using Engine::Platform::AudioDevice;

TEST(AudioDeviceTest, WithoutSoundCardFallsBackToDummyDriverAndPullsSamplesWithoutErrors) {
  // Naming a driver that cannot open here is what a machine without a sound card looks like.
  setenv("SDL_AUDIODRIVER", "alsa-that-is-missing", 1);
  Engine::LogCapture log;
  AudioDevice device;
  EXPECT_EQ(device.DriverName(), "dummy");
  EXPECT_TRUE(device.IsSilent());
  int pulled = 0;
  device.Pump([&](float* out, int frames) {
    pulled += frames;
    for (int i = 0; i < frames * AudioDevice::Channels; ++i) out[i] = 0.25f;
  });
  EXPECT_GT(pulled, 0);
  EXPECT_EQ(log.Lines(), std::vector<std::string>{"No sound device: running silent"});
  unsetenv("SDL_AUDIODRIVER");
}

}  // namespace
