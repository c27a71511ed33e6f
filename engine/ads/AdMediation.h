#pragma once
// The simulated ad mediation SDK: initialisation with an application key,
// one cached ad per kind, showing, and the SDK's callbacks. An engine
// service: Runtime::Current().Service<AdMediation>().
//
// When callbacks fire: every report (the initialisation listener and the
// AdCallbacks events) is queued and delivered from the SDK's input-phase frame
// hook, at the start of a frame and before any component ticks, on the main
// thread. A call never reports inside itself: Initialize, Cache and Show
// report at the earliest in the next frame, and a report that a handler
// causes (say, Show from a Loaded handler) comes in the frame after. Times
// run in real (unscaled) seconds: an ad keeps loading and playing while game
// time is paused.
//
// AdOverlay draws Showing() as a full-screen overlay and calls CloseShowing()
// from its close button and ClickShowing() from the ad area. With or without
// it, a shown ad closes itself after AdSettings::adSeconds.
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ads/AdCallbacks.h"
#include "engine/ads/AdInitializationListener.h"
#include "engine/ads/AdKind.h"
#include "engine/ads/AdPresentation.h"
#include "engine/ads/AdSettings.h"
#include "engine/core/Object.h"

namespace Engine {

class Runtime;

class AdMediation {
 public:
  // What the game writes in front of the SDK's log lines.
  static constexpr std::string_view Name = "AdMediation";

  explicit AdMediation(Runtime& runtime);

  // Validates and applies settings; they govern every later load, show and
  // report (a load under way finishes by the settings of its end).
  void Configure(AdSettings settings);
  const AdSettings& Settings() const { return _settings; }

  // Testing mode marks every ad shown from then on as a test ad.
  void SetTesting(bool testing) { _testing = testing; }
  bool IsTesting() const { return _testing; }

  // Starts initialising for the given kinds; after AdSettings::initSeconds the
  // listener is told, with AdSettings::initErrors. Raises an argument error
  // for an invalid key. A second call is ignored with a warning.
  void Initialize(std::string_view applicationKey, const AdKinds& kinds, AdInitializationListener* listener);
  bool IsInitialized() const { return _initialization == InitializationState::Done; }

  // Requests one ad of the kind. Before initialisation has finished the
  // request waits for it. An ad already loaded or loading is kept; a kind
  // that was not initialised reports FailedToLoad.
  void Cache(AdKind kind);
  bool IsLoaded(AdKind kind) const;
  bool IsPrecache(AdKind kind) const;
  // Loaded, not a precache ad, and the placement is not disabled.
  bool CanShow(AdKind kind, std::string_view placement) const;
  // Puts the loaded ad on screen and reports Shown; true when it went on.
  // With nothing loaded it returns false and reports nothing. An ad that
  // cannot be shown (see AdCallbacks::FailedToShow) is used up, except when
  // another ad is on screen.
  bool Show(AdKind kind, std::string_view placement);

  AdCallbacks& Callbacks(AdKind kind) { return _slots[Index(kind)].callbacks; }

  const std::optional<AdPresentation>& Showing() const { return _showing; }
  // Closes the ad on screen if it may be closed now (a rewarded video, early
  // or not); reports Closed(false) for an early close. False when refused.
  bool CloseShowing();
  // Reports Clicked for the ad on screen; false when none is.
  bool ClickShowing();

 private:
  enum class InitializationState { NotStarted, Running, Done };
  enum class SlotState { Empty, Waiting, Loading, Loaded };
  struct Slot {
    SlotState state = SlotState::Empty;
    double readyAt = 0;    // Loading: when the load ends
    double expiresAt = 0;  // Loaded: when the ad expires; 0: never
    bool precache = false;
    AdCallbacks callbacks;
  };
  static constexpr std::size_t KindCount = 2;
  static std::size_t Index(AdKind kind) { return static_cast<std::size_t>(kind); }
  Slot& SlotOf(AdKind kind) { return _slots[Index(kind)]; }
  const Slot& SlotOf(AdKind kind) const { return _slots[Index(kind)]; }

  void OnFrame();
  void FinishInitialization();
  void StartLoading(AdKind kind);
  void AdvanceSlot(AdKind kind);
  void FinishLoading(AdKind kind);
  void AdvancePresentation();
  void Close(bool ranToEnd);
  void Report(AdKind kind, std::function<void(AdCallbacks&)> raise);
  void DeliverReports();
  double Now() const;

  Runtime& _runtime;
  AdSettings _settings;
  bool _testing = false;
  InitializationState _initialization = InitializationState::NotStarted;
  double _initializedAt = 0;
  AdKinds _kinds;
  AdInitializationListener* _listener = nullptr;
  ObjectId _listenerLifetime;  // set when the listener is an engine Object
  std::array<Slot, KindCount> _slots;
  std::optional<AdPresentation> _showing;
  double _showingEndsAt = 0;
  std::vector<std::function<void()>> _reports;
};

}  // namespace Engine
