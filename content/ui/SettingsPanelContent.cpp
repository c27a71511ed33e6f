#include "content/ui/SettingsPanelContent.h"

#include <functional>
#include <string>
#include <vector>

#include "content/audio/GameMixer.h"
#include "content/audio/MusicContent.h"
#include "content/ui/InterfaceAnimations.h"
#include "content/ui/UiFactory.h"
#include "engine/tween/Tweens.h"
#include "engine/tweenui/UiTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GraphicRaycaster.h"
#include "game/settings/SettingsExitButton.h"
#include "game/settings/SettingsOpenButton.h"
#include "game/settings/SettingsViewPanel.h"
#include "game/settings/ToggleButton.h"
#include "game/shell/ScreenShotController.h"

namespace Content {
namespace {

using Engine::Color;
using Engine::UI::Image;
using Engine::UI::ImageShape;
using NameVolume = SettingsView::ToggleButton::NameVolume;
using Ui::Place;

const Color Card = Color::FromHex("#F4EBD9");
const Color Ink = Color::FromHex("#4A3B2A");
const Color Accent = Color::FromHex("#E08E45");
const Color SwitchOn = Color::FromHex("#6BBF59");
const Color SwitchOff = Color::FromHex("#B8B0A4");

// A pill with its knob at one end: the switch's on or off face.
ViewPanel* SwitchFace(Engine::Transform& parent, const char* name, Color color, float knobX) {
  Image* track = Ui::Panel(parent, name, Place::Fill(), color);
  track->SetCornerRadius(45);
  track->SetRaycastTarget(false);
  Image* knob = Ui::Panel(track->transform(), "Knob", Place::At({0.5f, 0.5f}, {knobX, 0}, {74, 74}), Color::White(),
                          ImageShape::Circle);
  knob->SetRaycastTarget(false);
  return track->gameObject().AddComponent<ViewPanel>();
}

Engine::Ref<Engine::UI::Text> SwitchRow(Engine::Transform& card, const char* name, float y,
                                        std::vector<NameVolume> names) {
  Engine::UI::Text* label = Ui::Label(card, std::string(name) + "Label", Place::At({0.5f, 0.5f}, {-150, y}, {400, 90}),
                                      "", 48, Ink, Engine::UI::TextAnchor::MiddleLeft);
  Image* hitArea = Ui::Panel(card, std::string(name) + "Switch", Place::At({0.5f, 0.5f}, {200, y}, {180, 90}),
                             Color(1, 1, 1, 0));
  hitArea->gameObject().AddComponent<Engine::UI::Button>();
  auto* toggle = hitArea->gameObject().AddComponent<SettingsView::ToggleButton>();
  toggle->_toggleOnView = SwitchFace(hitArea->transform(), "On", SwitchOn, 45);
  toggle->_toggleOffView = SwitchFace(hitArea->transform(), "Off", SwitchOff, -45);
  toggle->_audioMixer = Audio::GameMixer::Current().Mixer();
  toggle->_nameVolumes = std::move(names);
  return label;
}

SettingsViewPanel* BuildPanel(Engine::Transform& canvas) {
  // The backdrop takes every click outside the card while the panel is open.
  Image* backdrop = Ui::Panel(canvas, "SettingsPanel", Place::Fill(), Color(0, 0, 0, 0.45f), ImageShape::Rectangle);
  auto* panel = backdrop->gameObject().AddComponent<SettingsViewPanel>();
  Image* card = Ui::Panel(backdrop->transform(), "Card", Place::At({0.5f, 0.5f}, {0, 80}, {820, 640}), Card);
  card->SetCornerRadius(40);
  Ui::AddSlideIn(Engine::UI::RectTransform::Of(card->gameObject()), UIAppearance::AppearSide::Up);

  panel->settingsText = Ui::Label(card->transform(), "Title", Place::At({0.5f, 1}, {0, -90}, {700, 110}), "", 64, Ink);
  panel->musicText = SwitchRow(card->transform(), "Music", 40, {NameVolume::Music});
  panel->soundsText = SwitchRow(card->transform(), "Sounds", -120, {NameVolume::Sound, NameVolume::AllVolume});

  Engine::UI::Button* exit =
      Ui::ButtonWithLabel(card->transform(), "Exit", Place::At({1, 1}, {-60, -60}, {90, 90}), Accent, "X", 48);
  exit->GetComponent<Image>()->SetShape(ImageShape::Circle);
  // No click pulse here: the click hides the button at once.
  exit->gameObject().AddComponent<SettingsView::SettingsExitButton>()->_settingsView = panel;
  return panel;
}

// Three bars on a round button: the menu sign needs no glyph outside the font.
void BuildOpenButton(Engine::Transform& canvas, SettingsViewPanel& panel) {
  Image* face = Ui::Panel(canvas, "SettingsButton", Place::At({1, 1}, {-95, -95}, {130, 130}), Accent,
                          ImageShape::Circle);
  for (float y : {-28.0f, 0.0f, 28.0f})
    Ui::Panel(face->transform(), "Bar", Place::At({0.5f, 0.5f}, {0, y}, {64, 12}), Color::White())->SetRaycastTarget(false);
  face->gameObject().AddComponent<Engine::UI::Button>();
  face->gameObject().AddComponent<SettingsView::SettingsOpenButton>()->_settingParent = &panel;
  Ui::AddClickPulse(face->gameObject());
}

void EnsureClickable(Engine::Transform& canvas) {
  if (canvas.gameObject().GetComponent<Engine::UI::GraphicRaycaster>() == nullptr)
    canvas.gameObject().AddComponent<Engine::UI::GraphicRaycaster>();
}

}  // namespace

void BuildSettingsButtonAndPanel(Engine::Transform& canvas) {
  EnsureClickable(canvas);
  // The open panel is a window: on a canvas of its own, above the tutorial's
  // hints and the other windows, so its backdrop takes every click. It is made
  // first so that its labels are filled before the button's first step hides it.
  Engine::GameObject* windowCanvas = Ui::ScreenCanvas("SettingsCanvas", Ui::SettingsWindowOrder);
  windowCanvas->AddComponent<Engine::UI::GraphicRaycaster>();
  SettingsViewPanel* panel = BuildPanel(windowCanvas->transform());
  BuildOpenButton(canvas, *panel);
}

// A white flash over the whole screen, as a camera's: the player sees the picture was taken.
// The picture itself is of the frame before the flash.
std::function<void()> BuildScreenFlash() {
  Engine::GameObject* flashCanvas = Ui::ScreenCanvas("ScreenFlashCanvas", Ui::ScreenFlashOrder);
  Image* flash = Ui::Panel(flashCanvas->transform(), "ScreenFlash", Place::Fill(), Color::White(), ImageShape::Rectangle);
  flash->SetRaycastTarget(false);
  auto* group = flash->gameObject().AddComponent<Engine::UI::CanvasGroup>();
  group->SetAlpha(0);
  group->SetBlocksRaycasts(false);
  Engine::Ref<Engine::UI::CanvasGroup> fading = group;
  return [fading] {
    if (!fading) return;
    Engine::Tweens::Kill(*fading);
    fading->SetAlpha(0.85f);
    Engine::UiTweens::Fade(*fading, 0, 0.4f);
  };
}

void BuildScreenShotButton(Engine::Transform& canvas) {
  EnsureClickable(canvas);
  // A camera drawn from shapes: a body and a lens.
  Image* body = Ui::Panel(canvas, "ScreenShotButton", Place::At({0, 1}, {95, -95}, {120, 90}), Color(0, 0, 0, 0.35f));
  Ui::Panel(body->transform(), "Lens", Place::At({0.5f, 0.5f}, {0, 0}, {44, 44}), Color::White(), ImageShape::Circle)
      ->SetRaycastTarget(false);
  body->gameObject().AddComponent<Engine::UI::Button>()->AddContentListener(BuildScreenFlash());
  body->gameObject().AddComponent<ScreenShotController>();
  Ui::AddClickPulse(body->gameObject());
}

void BuildSettingsAndSound(Engine::Transform& canvas) {
  BuildScreenShotButton(canvas);
  BuildSettingsButtonAndPanel(canvas);
  Audio::BuildMusic();
}

}  // namespace Content
