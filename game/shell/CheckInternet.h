#pragma once
// Keeps a flag saying whether the device is online, refreshed every CheckTime
// seconds of real time while the component is enabled.
//
// The game needs no network and nothing acts on the flag, so the check sends
// nothing: "online" means the device has a network interface that is up and
// holds an address outside the loopback range (IPv4 or IPv6). That is what a
// request would need first, and asking for it contacts no one. Scene data may
// put another probe in `probe`.
#include <functional>

#include "engine/core/Component.h"

class CheckInternet : public Engine::Component {
 public:
  static constexpr float CheckTime = 30.0f;

  // Scene data: answers whether the device is online.
  std::function<bool()> probe = &CheckInternet::DeviceHasNetwork;

  bool IsInternetEnabled() const { return _isInternetEnabled; }

  void Start() override;

  static bool DeviceHasNetwork();

 private:
  Engine::Routine CheckRoutine();

  bool _isInternetEnabled = false;
};
