#include "engine/platform/AudioDevice.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Debug.h"
#include "tests/support/EngineFixture.h"

namespace {

using Engine::Platform::AudioDevice;

class AudioDeviceTest : public Testing::EngineFixture {};

TEST_F(AudioDeviceTest, WithoutSoundCardFallsBackToDummyDriverAndKeepsMixing) {
  // Naming a driver that cannot open is what a machine without a sound card looks like.
  setenv("SDL_AUDIODRIVER", "alsa-that-is-missing", 1);
  Engine::LogCapture log;
  AudioDevice device;
  unsetenv("SDL_AUDIODRIVER");
  EXPECT_EQ(device.DriverName(), "dummy");
  EXPECT_TRUE(device.IsSilent());

  device.Update(runtime->Service<Engine::AudioSystem>(), FrameTime);
  EXPECT_GT(device.QueuedSeconds(), AudioDevice::QueueAheadSeconds / 2);
  EXPECT_EQ(log.Lines(), std::vector<std::string>{"No sound device: running silent"});
}

}  // namespace
