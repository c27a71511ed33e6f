// The settings corner as the scenes build it: tapped through the pointer,
// heard through the mixer.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "content/audio/GameMixer.h"
#include "content/ui/SettingsPanelContent.h"
#include "content/ui/UiFactory.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Debug.h"
#include "engine/core/SettingsStore.h"
#include "engine/input/ScriptedPointer.h"
#include "engine/ui/RectTransform.h"
#include "game/settings/Localizator.h"
#include "game/settings/Music.h"
#include "game/settings/SettingsViewPanel.h"
#include "game/settings/ToggleButton.h"
#include "game/shell/ScreenShotController.h"
#include "tests/game/GameFixture.h"

namespace {

class SettingsPanelContentTest : public Testing::GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    // The language is fixed before the scene is built, so the labels do not depend on the
    // machine's own language.
    Localization::Localizator::Instance()->Init(Localization::TypeLanguage::EN);
    runtime->Scenes().Register("Settings", [] {
      Engine::GameObject* canvas = Content::Ui::ScreenCanvas("Canvas", 0);
      Content::BuildSettingsAndSound(canvas->transform());
    });
    runtime->Scenes().LoadScene("Settings");
    Step(2);
    pointer = std::make_unique<Engine::ScriptedPointer>(*runtime);
  }
  void TearDown() override {
    // The pointer was built on the runtime, so it goes before the base class tears that down.
    pointer.reset();
    GameFixture::TearDown();
  }

  Engine::GameObject& Find(const char* name) const {
    // The true argument includes inactive objects. Without it the hidden panel could not be found,
    // and PanelShown would throw instead of returning false.
    for (auto* rect : runtime->FindObjectsOfType<Engine::UI::RectTransform>(true))
      if (rect->gameObject().Name() == name) return rect->gameObject();
    throw std::runtime_error(name);
  }
  // Presses at the centre of the control's screen rectangle, so the tap goes through the real hit
  // test. The two frames afterwards let its effects arrive. A failed ASSERT here leaves only this
  // helper, and the calling test goes on.
  void Tap(const char* name) {
    const auto screen = Engine::UI::RectTransform::Of(Find(name)).ScreenRect();
    ASSERT_TRUE(screen.has_value()) << name;
    pointer->Press(screen->Center());
    pointer->Release();
    Step(2);
  }
  // Pulls 4410 frames straight from the audio system and returns the largest absolute sample over
  // all channels, so silence is exactly 0.
  float Loudness() {
    std::vector<float> mix(4410 * Engine::AudioSystem::Channels);
    runtime->Service<Engine::AudioSystem>().Mix(mix.data(), 4410);
    float peak = 0;
    for (float sample : mix) peak = std::max(peak, std::fabs(sample));
    return peak;
  }
  bool PanelShown() const { return Find("SettingsPanel").ActiveSelf(); }

  std::unique_ptr<Engine::ScriptedPointer> pointer;
};

TEST_F(SettingsPanelContentTest, TheMusicPlaysFromTheStartAndTheMusicSwitchSilencesIt) {
  EXPECT_TRUE(runtime->FindObjectOfType<Music>()->GetComponent<Engine::AudioSource>()->IsPlaying());
  EXPECT_GT(Loudness(), 0.01f);
  EXPECT_FALSE(PanelShown());
  Tap("SettingsButton");
  ASSERT_TRUE(PanelShown());
  StepSeconds(0.5);  // the card slides in
  Tap("MusicSwitch");
  float level = 0;
  Content::Audio::GameMixer::Current().Mixer()->GetFloat("Music", level);
  EXPECT_EQ(level, -80.0f);
  EXPECT_EQ(Engine::Settings::GetFloat("Music"), 0.0f);
  // Exactly zero is expected, so -80 dB has to act as a full mute. As a plain gain it would be
  // 0.0001 and leave a small remainder.
  EXPECT_EQ(Loudness(), 0.0f) << "the music still plays, but nothing of it is heard";
  Tap("Exit");
  EXPECT_FALSE(PanelShown());
}

TEST_F(SettingsPanelContentTest, TheSoundSwitchDrivesBothEffectParameters) {
  Tap("SettingsButton");
  // The panel has to finish sliding in first, because Tap aims at where the switch is at that
  // moment.
  StepSeconds(0.5);
  Tap("SoundsSwitch");
  for (const char* name : {"Sound", "AllVolume"}) {
    float level = 0;
    Content::Audio::GameMixer::Current().Mixer()->GetFloat(name, level);
    EXPECT_EQ(level, -80.0f) << name;
  }
  // Starts at -1 so that a failed read cannot pass for the expected 0 dB, which shows that the
  // music parameter was left alone.
  float music = -1;
  Content::Audio::GameMixer::Current().Mixer()->GetFloat("Music", music);
  EXPECT_EQ(music, 0.0f);
}

TEST_F(SettingsPanelContentTest, ThePanelsLabelsAreLocalised) {
  Tap("SettingsButton");
  auto* panel = Find("SettingsPanel").GetComponent<SettingsViewPanel>();
  EXPECT_EQ(panel->settingsText->GetText(), "Settings");
  EXPECT_EQ(panel->musicText->GetText(), "Music");
  EXPECT_EQ(panel->soundsText->GetText(), "Sounds");
}

// The number is stored although the capture fails, so one tap gives a count of 1 together with the
// log message.
TEST_F(SettingsPanelContentTest, TheScreenshotButtonCountsEvenWithoutAScreen) {
  Engine::LogCapture log;
  Tap("ScreenShotButton");
  EXPECT_EQ(Engine::Settings::GetInt(ScreenShotController::key_number), 1);
  EXPECT_TRUE(log.Contains("No screen can be captured"));
}

}  // namespace
