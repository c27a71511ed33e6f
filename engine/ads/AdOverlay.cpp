/*
 * Builds the ad screen once, hidden, and then copies the state of the ad mediation service into it
 * on every update. Taps go the other way: the backdrop and the close button call the service, and
 * the screen changes only when a later update reads the result. The overlay keeps no ad state of
 * its own. Awake must run before Update, which uses the panel and labels without checking them.
 */
#include "engine/ads/AdOverlay.h"

#include <cmath>
#include <string>

#include "engine/ads/AdMediation.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Engine {
namespace {

AdMediation& Ads() { return Runtime::Current().Service<AdMediation>(); }

// An element anchored at one point of its parent (or stretched over it when
// the anchors differ), at an offset from that point.
GameObject& MakeElement(const char* name, GameObject& parent, Vector2 anchorMin, Vector2 anchorMax,
                        Vector2 position, Vector2 size) {
  GameObject* object = Runtime::Current().CreateObject(name, &parent.transform());
  auto& rect = UI::RectTransform::Of(*object);
  rect.SetAnchors(anchorMin, anchorMax);
  rect.SetSizeDelta(size);
  rect.SetAnchoredPosition(position);
  return *object;
}

UI::Text* MakeLabel(const char* name, GameObject& parent, Vector2 anchor, Vector2 position, Vector2 size,
                    int fontSize) {
  auto* label = MakeElement(name, parent, anchor, anchor, position, size).AddComponent<UI::Text>();
  label->SetFontSize(fontSize);
  label->SetAlignment(UI::TextAnchor::MiddleCenter);
  // Labels let taps through, so touching the caption, the countdown or the X still reaches the
  // button behind it.
  label->SetRaycastTarget(false);
  return label;
}

}  // namespace

// The panel reference is tested first because it is unset until Awake has run.
bool AdOverlay::IsVisible() const { return _panel && _panel->ActiveInHierarchy(); }

void AdOverlay::Awake() {
  GameObject* canvasObject = Runtime::Current().CreateObject("AdOverlayCanvas", &transform());
  canvasObject->AddComponent<UI::Canvas>()->SetSortingOrder(SortingOrder);
  auto* scaler = canvasObject->AddComponent<UI::CanvasScaler>();
  scaler->SetUiScaleMode(UI::ScaleMode::ScaleWithScreenSize);
  scaler->SetReferenceResolution({1080, 1920});
  scaler->SetMatchWidthOrHeight(0.5f);
  canvasObject->AddComponent<UI::GraphicRaycaster>();

  // Anchors in opposite corners with a zero size delta stretch the panel over the whole canvas.
  GameObject& panel = MakeElement("AdPanel", *canvasObject, {0, 0}, {1, 1}, {0, 0}, {0, 0});
  panel.AddComponent<UI::Image>()->SetColor({0.06f, 0.06f, 0.09f, 0.94f});
  _adArea = panel.AddComponent<UI::Button>();
  _adArea->OnClick().Add([] { Ads().ClickShowing(); });
  _caption = MakeLabel("AdCaption", panel, {0.5f, 1}, {0, -160}, {900, 100}, 56);
  _countdown = MakeLabel("AdCountdown", panel, {0.5f, 0.5f}, {0, 0}, {400, 240}, 160);

  // Anchored to the top right corner, so both offsets are negative to bring the button inwards.
  GameObject& close = MakeElement("AdClose", panel, {1, 1}, {1, 1}, {-110, -110}, {140, 140});
  auto* closeImage = close.AddComponent<UI::Image>();
  closeImage->SetShape(UI::ImageShape::Circle);
  closeImage->SetColor({0.85f, 0.85f, 0.88f, 1});
  _close = close.AddComponent<UI::Button>();
  _close->OnClick().Add([] { Ads().CloseShowing(); });
  UI::Text* cross = MakeLabel("AdCloseLabel", close, {0.5f, 0.5f}, {0, 0}, {140, 140}, 72);
  cross->SetText("X");
  cross->SetColor({0.1f, 0.1f, 0.12f, 1});

  _panel = &panel;
  // Hidden until an update finds an ad on screen, so the empty panel does not cover the game.
  panel.SetActive(false);
}

void AdOverlay::Update() {
  const std::optional<AdPresentation>& showing = Ads().Showing();
  _panel->SetActive(showing.has_value());
  // Without an ad the texts keep their old values, which is harmless as the panel is hidden and
  // they are rewritten before it is drawn with the next one.
  if (!showing) return;
  _caption->SetText(showing->testAd ? "Test ad" : "Ad");
  // Rounded up, so 4.2 seconds left reads 5, and 0 appears only when no time is left.
  _countdown->SetText(std::to_string(static_cast<int>(std::ceil(showing->remainingSeconds))));
  _close->gameObject().SetActive(showing->canCloseEarly);
}

}  // namespace Engine
