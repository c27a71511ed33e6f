#pragma once
// An on/off sound switch: drives named volume parameters of the audio mixer
// (0 dB on, -80 dB off) and keeps its state under the same names in the
// settings store (1.0 on, 0.0 off), so the choice survives restarts.
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioMixer.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/ui/Button.h"
#include "game/settings/ISaveSettingInstallable.h"
#include "game/shell/ViewPanel.h"

namespace SettingsView {

class ToggleButton : public Engine::Component, public ISaveSettingInstallable {
 public:
  // A value's name is both a mixer parameter and a settings-store key.
  enum class NameVolume : int { Music = 0, Sound = 1, AllVolume = 2 };
  static std::string NameOf(NameVolume name);

  static constexpr float OnDb = 0.0f;
  static constexpr float OffDb = -80.0f;

  // Scene data.
  Engine::Ref<ViewPanel> _toggleOffView;
  Engine::Ref<ViewPanel> _toggleOnView;
  std::shared_ptr<Engine::AudioMixer> _audioMixer;
  std::vector<NameVolume> _nameVolumes;

  // Raised on every click, before the switch changes.
  Engine::Event<> ButtonClicked;

  // Reads the stored state; with several names the first one decides, since
  // applying it stores that value under every name.
  void Init() override;
  bool IsEnabled() const { return _isEnabled; }

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnButtonClick();

 private:
  void ApplyState();
  void ChangeVolume(float value);

  Engine::Ref<Engine::UI::Button> _button;
  bool _isEnabled = true;
};

}  // namespace SettingsView
