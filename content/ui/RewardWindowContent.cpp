/*
 * Builds the gold gift window and the see-through button that opens it. The builder creates the
 * objects and hands them to the RewardWindow component through its fields; that component then
 * drives them, and the button does no more than call its ShowWindow. The window must exist before
 * the button, which keeps a reference to it.
 */
#include "content/ui/RewardWindowContent.h"

#include "content/ui/UiFactory.h"
#include "engine/core/Runtime.h"
#include "engine/ui/GraphicRaycaster.h"
#include "game/ads/RewardWindow.h"
#include "game/progress/CurrencyView.h"
#include "game/shell/ParkedPanel.h"
#include "engine/ui/CanvasGroup.h"

namespace Content::Ui {
using Engine::Color;

RewardWindow* BuildRewardWindow(CurrencyView& currencyView) {
  Engine::GameObject* canvas = ScreenCanvas("RewardWindowCanvas", RewardWindowOrder);
  canvas->AddComponent<Engine::UI::GraphicRaycaster>();
  auto* window = canvas->AddComponent<RewardWindow>();
  window->_currencyView = &currencyView;

  // The dimming layer takes the clicks meant for the board while the window is up.
  Engine::UI::Image* blackout =
      Panel(canvas->transform(), "Blackout", Place::Fill(), Color(0, 0, 0, 0.6f), Engine::UI::ImageShape::Rectangle);
  // Starts inactive, because an active full-screen image would block the board even while the
  // window is parked aside.
  blackout->gameObject().SetActive(false);
  window->blackout = &blackout->gameObject();

  // The substrate starts at the same horizontal offset from the centre that ParkedPanel receives
  // below as its parked position; change both together.
  Engine::UI::Image* substrate =
      Panel(canvas->transform(), "Substrate", Place::At({0.5f, 0.5f}, {RewardWindow::OFFSET_SUBSTRATE, 0}, {860, 900}),
            Color::FromHex("#2B3A55"));
  Engine::Transform& panel = substrate->transform();
  window->substrate = &substrate->gameObject();
  auto* parked = substrate->gameObject().AddComponent<ParkedPanel>();
  parked->_parkedPosition = {RewardWindow::OFFSET_SUBSTRATE, 0, 0};
  parked->_group = substrate->gameObject().AddComponent<Engine::UI::CanvasGroup>();
  // Anchored to the top edge: the panel is 900 high, so its top is at 450 and this text is centred
  // at 340 above the middle.
  window->getRewardText = Label(panel, "GetRewardText", Place::At({0.5f, 1}, {0, -110}, {760, 120}), "", 72,
                                Color::FromHex("#F2C14E"));
  Panel(panel, "GoldIcon", Place::At({0.5f, 0.5f}, {-170, 60}, {120, 120}), Color::FromHex("#F2C14E"),
        Engine::UI::ImageShape::Circle);
  window->goldText = Label(panel, "GoldText", Place::At({0.5f, 0.5f}, {70, 60}, {360, 140}), "", 96, Color::White(),
                           Engine::UI::TextAnchor::MiddleLeft);

  Engine::UI::Button* getButton =
      ButtonWithLabel(panel, "GetButton", Place::At({0.5f, 0}, {0, 170}, {480, 160}), Color::FromHex("#4CAF50"), "", 64);
  window->getButton = getButton;
  // ButtonWithLabel returns only the button, so its text is fetched by the child name "Label" set
  // there; renaming that child breaks this lookup.
  window->getText = getButton->gameObject().transform().Find("Label")->gameObject().GetComponent<Engine::UI::Text>();
  Engine::UI::Image* adImage = Panel(getButton->transform(), "AdImage", Place::At({1, 1}, {-20, -20}, {80, 80}),
                                     Color::FromHex("#E53935"), Engine::UI::ImageShape::Arrow);
  adImage->SetRaycastTarget(false);
  window->adImage = &adImage->gameObject();

  window->closeButton =
      ButtonWithLabel(panel, "CloseButton", Place::At({1, 1}, {-60, -60}, {90, 90}), Color::FromHex("#C62828"), "X", 56);
  return window;
}

Engine::UI::Button* BuildCurrencyButton(Engine::Transform& counter, RewardWindow& rewardWindow) {
  // Alpha 0 keeps the counter visible, while the image still gives the button an area to hit.
  Engine::UI::Image* face = Panel(counter, "CurrencyButton", Place::Fill(), Color(1, 1, 1, 0),
                                  Engine::UI::ImageShape::Rectangle);
  auto* button = face->gameObject().AddComponent<Engine::UI::Button>();
  Engine::Ref<RewardWindow> window = &rewardWindow;
  button->AddContentListener([window] { window->ShowWindow(); });
  return button;
}

}  // namespace Content::Ui
