#pragma once
// A control that applies a stored setting when the scene's settings button starts.
namespace SettingsView {

class ISaveSettingInstallable {
 public:
  virtual ~ISaveSettingInstallable() = default;
  virtual void Init() = 0;
};

}  // namespace SettingsView
