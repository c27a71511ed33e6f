/*
 * Simulates an ad SDK as a small state machine driven by a per-frame hook. Calls from the game
 * change the state at once but only queue what they have to tell; the hook then checks the
 * deadlines for initialisation, loading, expiry and the ad on screen, and sends the queue out.
 * Each kind has one slot that goes from Empty through Loading to Loaded, and back to Empty when
 * the ad expires or is used up. A request made before initialisation ends is parked in its slot as
 * Waiting.
 */
#include "engine/ads/AdMediation.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "engine/core/Debug.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"

namespace Engine {
namespace {
// Frame times are sums of floats: a deadline met to within this counts as met.
constexpr double Epsilon = 1e-9;
}  // namespace

AdMediation::AdMediation(Runtime& runtime) : _runtime(runtime) {
  // The hook keeps a pointer to this object, so the object must stay at its address for as long as
  // the runtime runs its input hooks.
  runtime.Hooks().input.push_back([this] { OnFrame(); });
}

void AdMediation::Configure(AdSettings settings) {
  // Validation comes first, so settings that are refused leave the current ones in force.
  settings.Validate();
  _settings = std::move(settings);
}

void AdMediation::Initialize(std::string_view applicationKey, const AdKinds& kinds,
                             AdInitializationListener* listener) {
  // The key is checked before the state: a bad key raises even on a repeated call, and a failed
  // first call can be tried again.
  AdApplicationKey::Validate(applicationKey);
  if (_initialization != InitializationState::NotStarted) {
    Debug::LogWarning("Ad mediation: already initialised; the second Initialize is ignored");
    return;
  }
  _kinds = kinds;
  _listener = listener;
  // A raw pointer cannot tell whether its object still exists, so the id of an engine Object is
  // kept beside it. Any other listener must outlive the delivery of its report.
  if (const auto* object = dynamic_cast<const Object*>(listener)) _listenerLifetime = object->Id();
  _initialization = InitializationState::Running;
  // The deadline is fixed here: started at 10 s with initSeconds 0.5, it falls at 10.5 s, and a
  // later Configure does not move it.
  _initializedAt = Now() + _settings.initSeconds;
}

void AdMediation::Cache(AdKind kind) {
  Slot& slot = SlotOf(kind);
  if (slot.state != SlotState::Empty) return;
  if (_initialization != InitializationState::Done) {
    slot.state = SlotState::Waiting;
    return;
  }
  if (!_kinds.contains(kind)) {
    Debug::LogWarning(fmt::format("Ad mediation: {} ads were not initialised and cannot load", AdKindName(kind)));
    Report(kind, [](AdCallbacks& c) { c.FailedToLoad.Invoke(); });
    return;
  }
  StartLoading(kind);
}

bool AdMediation::IsLoaded(AdKind kind) const { return SlotOf(kind).state == SlotState::Loaded; }

bool AdMediation::IsPrecache(AdKind kind) const { return IsLoaded(kind) && SlotOf(kind).precache; }

bool AdMediation::CanShow(AdKind kind, std::string_view placement) const {
  return IsLoaded(kind) && !IsPrecache(kind) && _settings.PlacementAllowed(std::string(placement));
}

bool AdMediation::Show(AdKind kind, std::string_view placement) {
  Slot& slot = SlotOf(kind);
  if (slot.state != SlotState::Loaded) {
    Debug::LogWarning(fmt::format("Ad mediation: no {} ad is loaded to show", AdKindName(kind)));
    return false;
  }
  auto failToShow = [](AdCallbacks& c) { c.FailedToShow.Invoke(); };
  // This check must come before the slot is emptied, so that an ad refused because of another one
  // stays loaded.
  if (_showing) {
    Report(kind, failToShow);
    return false;
  }
  // From here on the ad is spent whether it appears or not; the next one needs a new Cache.
  slot.state = SlotState::Empty;
  const std::string where(placement);
  if (slot.precache || !_settings.PlacementAllowed(where) || _settings.Behaviour(kind).failShow) {
    Report(kind, failToShow);
    return false;
  }
  const double duration = _settings.adSeconds;
  _showing = AdPresentation{kind, where, duration, duration, kind == AdKind::RewardedVideo, _testing};
  // The end is kept as an absolute time and the seconds left are worked out from it, so frame
  // times add up no error here.
  _showingEndsAt = Now() + duration;
  Report(kind, [](AdCallbacks& c) { c.Shown.Invoke(); });
  return true;
}

bool AdMediation::CloseShowing() {
  if (!_showing || !_showing->canCloseEarly) return false;
  Close(false);
  return true;
}

bool AdMediation::ClickShowing() {
  if (!_showing) return false;
  Report(_showing->kind, [](AdCallbacks& c) { c.Clicked.Invoke(); });
  return true;
}

// Deadlines first, so that what they report joins the queue behind what the
// game's calls of the last frame reported; then the whole queue goes out.
void AdMediation::OnFrame() {
  // Initialisation goes before the slots: a waiting request starts loading in this same frame, and
  // with loadSeconds 0 it also finishes here, its report queued behind the listener's.
  if (_initialization == InitializationState::Running && Now() + Epsilon >= _initializedAt) FinishInitialization();
  for (AdKind kind : {AdKind::Interstitial, AdKind::RewardedVideo}) AdvanceSlot(kind);
  AdvancePresentation();
  DeliverReports();
}

void AdMediation::FinishInitialization() {
  _initialization = InitializationState::Done;
  // Whether the listener is alive is tested on delivery, not now, because a report ahead of it in
  // the queue may destroy it.
  _reports.push_back([listener = _listener, lifetime = _listenerLifetime, errors = _settings.initErrors] {
    if (listener != nullptr && (!lifetime.IsSet() || lifetime.IsAlive())) listener->OnInitializationFinished(errors);
  });
  for (AdKind kind : {AdKind::Interstitial, AdKind::RewardedVideo}) {
    if (SlotOf(kind).state != SlotState::Waiting) continue;
    // Cache ignores a slot that is not Empty, so the waiting mark has to go first. The state is
    // already Done, so the request cannot be parked again.
    SlotOf(kind).state = SlotState::Empty;
    Cache(kind);
  }
}

void AdMediation::StartLoading(AdKind kind) {
  Slot& slot = SlotOf(kind);
  slot.state = SlotState::Loading;
  slot.readyAt = Now() + _settings.loadSeconds;
}

void AdMediation::AdvanceSlot(AdKind kind) {
  Slot& slot = SlotOf(kind);
  // A slot makes at most one of these moves per frame, so a freshly loaded ad expires in a later
  // frame at the earliest.
  if (slot.state == SlotState::Loading && Now() + Epsilon >= slot.readyAt) {
    FinishLoading(kind);
  } else if (slot.state == SlotState::Loaded && slot.expiresAt > 0 && Now() + Epsilon >= slot.expiresAt) {
    slot.state = SlotState::Empty;
    Report(kind, [](AdCallbacks& c) { c.Expired.Invoke(); });
  }
}

void AdMediation::FinishLoading(AdKind kind) {
  Slot& slot = SlotOf(kind);
  // Emptied before any exit, so that after a failed or lapsed load Cache can ask again.
  slot.state = SlotState::Empty;
  // Ads switched off: the request lapses without an answer, as with no network at all.
  if (!_settings.adsEnabled) return;
  const AdKindBehaviour& behaviour = _settings.Behaviour(kind);
  const double fill = _settings.fillRate;
  // A random number is drawn only for rates strictly between 0 and 1, so rates of 0 and 1 leave
  // the seeded sequence untouched. At 0.25 a draw of 0.1 fills and a draw of 0.25 does not.
  const bool filled = fill >= 1 || (fill > 0 && _runtime.Rng().Value() < fill);
  if (behaviour.failLoad || !filled) {
    Report(kind, [](AdCallbacks& c) { c.FailedToLoad.Invoke(); });
    return;
  }
  slot.state = SlotState::Loaded;
  slot.precache = behaviour.precache;
  slot.expiresAt = behaviour.expireSeconds > 0 ? Now() + behaviour.expireSeconds : 0;
  Report(kind, [precache = slot.precache](AdCallbacks& c) { c.Loaded.Invoke(precache); });
}

void AdMediation::AdvancePresentation() {
  if (!_showing) return;
  // A frame can land past the end: with the end at 25 s, a frame at 25.02 s gives 0 instead of
  // -0.02.
  _showing->remainingSeconds = std::max(0.0, _showingEndsAt - Now());
  if (Now() + Epsilon >= _showingEndsAt) Close(true);
}

void AdMediation::Close(bool ranToEnd) {
  const AdKind kind = _showing->kind;
  // The screen is cleared now and the reports go out later, so a Closed handler can already show
  // another ad. The kind is copied first because the reset destroys it.
  _showing.reset();
  if (ranToEnd && kind == AdKind::RewardedVideo) Report(kind, [](AdCallbacks& c) { c.Finished.Invoke(); });
  Report(kind, [ranToEnd](AdCallbacks& c) { c.Closed.Invoke(ranToEnd); });
}

void AdMediation::Report(AdKind kind, std::function<void(AdCallbacks&)> raise) {
  // The callbacks are looked up on delivery, so a handler added after the call but before delivery
  // still hears the report.
  _reports.push_back([this, kind, raise = std::move(raise)] { raise(Callbacks(kind)); });
}

// Reports that handlers cause land in a fresh queue and wait for the next frame.
void AdMediation::DeliverReports() {
  auto due = std::exchange(_reports, {});
  for (auto& report : due) {
    // Each report has its own guard, so a handler that throws does not hold back the reports
    // behind it.
    try {
      report();
    } catch (const std::exception& error) {
      Debug::LogUnhandled("ad callback", error);
    } catch (...) {
      Debug::LogError("Unhandled non-standard error in ad callback");
    }
  }
}

double AdMediation::Now() const { return _runtime.TimeData().unscaledTime; }

}  // namespace Engine
