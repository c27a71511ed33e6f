/*
 * Checks the sound switches from the stored setting to the mixer level and the view on screen. A
 * switch that is on stores 1 and sets its parameters to 0 dB; one that is off stores 0 and sets
 * them to -80 dB. BuildScene creates the objects, but the switches take up their stored state only
 * in the first Step, so each test steps before it looks. Restart keeps the store and replaces the
 * runtime and scene, as a new launch would.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/audio/AudioMixer.h"
#include "engine/core/SettingsStore.h"
#include "engine/ui/Button.h"
#include "game/settings/SettingsExitButton.h"
#include "game/settings/SettingsOpenButton.h"
#include "game/settings/ToggleButton.h"
#include "tests/game/GameFixture.h"
#include "tests/support/CaseName.h"

using SettingsView::ToggleButton;
using NameVolume = SettingsView::ToggleButton::NameVolume;

namespace {

// A settings panel as content lays it out: the panel with a music switch and
// a sound switch, the settings button outside it and the exit button inside.
class SoundSettingsTest : public Testing::GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    BuildScene();
  }

  // The old scene's objects do not outlive their runtime, so BuildScene must refill the panel,
  // switch and button pointers. The caller still has to step before the new switches show their
  // state.
  void Restart() {
    Step();  // the store is written at the end of a frame
    MakeRuntime();
    BuildScene();
  }

  void BuildScene() {
    mixer = std::make_shared<Engine::AudioMixer>("Game");
    for (const char* name : {"Music", "Sound", "AllVolume"}) {
      mixer->ExposeParameter(name, mixer->AddGroup(name));
      mixer->SetFloat(name, -20.0f);  // so that a switch that sets nothing is seen
    }
    Engine::GameObject* root = Make("Canvas");
    Engine::GameObject* panelObject = Make("Settings", &root->transform());
    panel = panelObject->AddComponent<ViewPanel>();
    music = MakeSwitch(*panelObject, {NameVolume::Music});
    // The order of the names matters: on start the first one decides the state, and the second
    // follows it.
    sound = MakeSwitch(*panelObject, {NameVolume::Sound, NameVolume::AllVolume});

    Engine::GameObject* exitObject = Make("Exit", &panelObject->transform());
    exitButton = exitObject->AddComponent<Engine::UI::Button>();
    exitObject->AddComponent<SettingsView::SettingsExitButton>()->_settingsView = panel;

    Engine::GameObject* openObject = Inactive("Open", root);
    openButton = openObject->AddComponent<Engine::UI::Button>();
    openObject->AddComponent<SettingsView::SettingsOpenButton>()->_settingParent = panel;
    // Activated only now, so that the button wakes with its panel already set.
    openObject->SetActive(true);
  }

  Engine::GameObject* Inactive(const std::string& name, Engine::GameObject* parent) {
    Engine::GameObject* object = Make(name, &parent->transform());
    object->SetActive(false);
    return object;
  }

  // Builds the switch inactive and activates it last, because its views, mixer and names must all
  // be set before it wakes.
  ToggleButton* MakeSwitch(Engine::GameObject& parent, std::vector<NameVolume> names) {
    Engine::GameObject* object = Inactive("Switch", &parent);
    object->AddComponent<Engine::UI::Button>();
    auto* toggle = object->AddComponent<ToggleButton>();
    toggle->_toggleOnView = Make("On", &object->transform())->AddComponent<ViewPanel>();
    toggle->_toggleOffView = Make("Off", &object->transform())->AddComponent<ViewPanel>();
    toggle->_audioMixer = mixer;
    toggle->_nameVolumes = std::move(names);
    object->SetActive(true);
    return toggle;
  }

  // Calls the button's handler directly, without a pointer or a hit test, so a test can also click
  // a control that is hidden.
  static void Click(Engine::Component& control) { control.GetComponent<Engine::UI::Button>()->OnPointerClick({}); }
  float Level(const char* parameter) const {
    // Starts at 1, a level no test expects, so a parameter that could not be read is not taken for
    // 0 or -80 dB.
    float decibels = 1;
    mixer->GetFloat(parameter, decibels);
    return decibels;
  }
  static bool ShowsOn(const ToggleButton& toggle) {
    // Exactly one of the two views must be active. ActiveSelf ignores the parents, so this also
    // works while the whole panel is hidden.
    return toggle._toggleOnView->gameObject().ActiveSelf() && !toggle._toggleOffView->gameObject().ActiveSelf();
  }
  static bool ShowsOff(const ToggleButton& toggle) {
    return toggle._toggleOffView->gameObject().ActiveSelf() && !toggle._toggleOnView->gameObject().ActiveSelf();
  }

  std::shared_ptr<Engine::AudioMixer> mixer;
  ViewPanel* panel = nullptr;
  ToggleButton* music = nullptr;
  ToggleButton* sound = nullptr;
  Engine::UI::Button* openButton = nullptr;
  Engine::UI::Button* exitButton = nullptr;
};

TEST_F(SoundSettingsTest, AFreshInstallHasEverySwitchOnAtZeroDecibelsAndStoresOne) {
  Step();
  for (const ToggleButton* toggle : {music, sound}) EXPECT_TRUE(ShowsOn(*toggle));
  for (const char* name : {"Music", "Sound", "AllVolume"}) {
    EXPECT_EQ(Level(name), 0.0f) << name;
    // The default of -1 tells a missing key from a stored 1.
    EXPECT_EQ(Engine::Settings::GetFloat(name, -1.0f), 1.0f) << name;
  }
  EXPECT_FALSE(panel->gameObject().ActiveSelf()) << "the panel starts hidden";
}

TEST_F(SoundSettingsTest, MusicTurnedOffStaysOffAfterARestart) {
  Step();
  Click(*openButton);
  int clicks = 0;
  // Adds 1 if the switch is still on when the event is raised and 100 if it is already off. A
  // total of 1 therefore proves both a single call and its timing.
  music->ButtonClicked.Add([&] { clicks += music->IsEnabled() ? 1 : 100; });
  Click(*music);
  EXPECT_EQ(clicks, 1) << "raised before the switch changes";
  EXPECT_EQ(Level("Music"), -80.0f);
  EXPECT_EQ(Engine::Settings::GetFloat("Music"), 0.0f);
  EXPECT_TRUE(ShowsOff(*music));
  EXPECT_EQ(Level("Sound"), 0.0f) << "the other switch is untouched";

  Restart();
  Step();
  EXPECT_FALSE(music->IsEnabled());
  EXPECT_TRUE(ShowsOff(*music));
  EXPECT_EQ(Level("Music"), -80.0f);
  EXPECT_TRUE(sound->IsEnabled());
}

// The two values found in the store and the state the sound switch must take from them.
struct StoredSound {
  const char* name;
  float sound;
  float allVolume;
  bool on;
};

class TwoNameSwitchTest : public SoundSettingsTest, public ::testing::WithParamInterface<StoredSound> {};

TEST_P(TwoNameSwitchTest, TheFirstNameDecidesAndBothNamesFollow) {
  const StoredSound stored = GetParam();
  // Stored before the first frame, so the switches built in SetUp already start from these values.
  // The run after the restart must come to the same state.
  Engine::Settings::SetFloat("Sound", stored.sound);
  Engine::Settings::SetFloat("AllVolume", stored.allVolume);
  Restart();
  Step();
  EXPECT_EQ(sound->IsEnabled(), stored.on);
  EXPECT_TRUE(stored.on ? ShowsOn(*sound) : ShowsOff(*sound));
  for (const char* name : {"Sound", "AllVolume"}) {
    EXPECT_EQ(Level(name), stored.on ? 0.0f : -80.0f) << name;
    // The stored values are brought into line too. With Sound 0.5 and AllVolume 1 the switch
    // counts as off, and both keys end at 0.
    EXPECT_EQ(Engine::Settings::GetFloat(name, -1.0f), stored.on ? 1.0f : 0.0f) << name;
  }
}

INSTANTIATE_TEST_SUITE_P(StoredValues, TwoNameSwitchTest,
                         ::testing::Values(StoredSound{"SoundOffAllVolumeOn", 0.0f, 1.0f, false},
                                           StoredSound{"SoundOnAllVolumeOff", 1.0f, 0.0f, true},
                                           StoredSound{"SoundInBetween", 0.5f, 1.0f, false}),
                         Testing::ByName());

TEST_F(SoundSettingsTest, TheSettingsButtonOpensThePanelOnceAndTheExitButtonClosesIt) {
  Step();
  Click(*openButton);
  EXPECT_TRUE(panel->gameObject().ActiveSelf());
  // Switching the music off between the two clicks gives the second one a state it could disturb.
  Click(*music);
  Click(*openButton);
  EXPECT_TRUE(panel->gameObject().ActiveSelf()) << "a second click changes nothing";
  EXPECT_FALSE(music->IsEnabled()) << "nor does it re-read the switches";
  Click(*exitButton);
  EXPECT_FALSE(panel->gameObject().ActiveSelf());
  Click(*music);
  EXPECT_FALSE(music->IsEnabled()) << "a hidden switch does not listen to its button";
}

TEST_F(SoundSettingsTest, ASwitchInactiveWhenTheButtonStartsIsNotInitialised) {
  // Switched off before the first frame, the sound switch misses the initialisation. Its mixer
  // level keeps the -20 dB from BuildScene and no key is written, while the active music switch is
  // set up as usual.
  sound->gameObject().SetActive(false);
  Step();
  EXPECT_EQ(Level("Sound"), -20.0f);
  EXPECT_FALSE(Engine::Settings::HasKey("Sound"));
  EXPECT_EQ(Level("Music"), 0.0f);
}

}  // namespace
