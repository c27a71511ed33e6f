#pragma once
// Small builders for the scenes' interface: canvases, panels, labels, buttons.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Content::Ui {

// The stacking of a scene's screen canvases: the scene's own interface at 0,
// the tutorial's hints above it, then the windows that block what lies under them.
inline constexpr int HintsOrder = 40;
inline constexpr int RewardWindowOrder = 50;
inline constexpr int SettingsWindowOrder = 60;
inline constexpr int LoadingScreenOrder = 100;
inline constexpr int ScreenFlashOrder = 200;

// The portrait layout every screen canvas is designed for.
inline constexpr Engine::Vector2 ReferenceResolution{1080, 1920};

// Where an element sits in its parent: anchors, pivot, anchored position, size.
struct Place {
  Engine::Vector2 anchorMin{0.5f, 0.5f};
  Engine::Vector2 anchorMax{0.5f, 0.5f};
  Engine::Vector2 position{0, 0};
  Engine::Vector2 size{100, 100};
  Engine::Vector2 pivot{0.5f, 0.5f};

  // Centred on an anchor point of the parent.
  static Place At(Engine::Vector2 anchor, Engine::Vector2 position, Engine::Vector2 size);
  // Stretched over the whole parent.
  static Place Fill();
};

// A screen-space canvas scaled from the reference resolution so that the
// whole reference layout fits on any screen; the canvas grows on the longer axis.
Engine::GameObject* ScreenCanvas(const std::string& name, int sortingOrder, Engine::Transform* parent = nullptr);
Engine::GameObject* Element(Engine::Transform& parent, const std::string& name, const Place& place);
Engine::UI::Image* Panel(Engine::Transform& parent, const std::string& name, const Place& place, Engine::Color color,
                         Engine::UI::ImageShape shape = Engine::UI::ImageShape::RoundedRectangle);
Engine::UI::Text* Label(Engine::Transform& parent, const std::string& name, const Place& place, const std::string& text,
                        int fontSize, Engine::Color color = Engine::Color::White(),
                        Engine::UI::TextAnchor alignment = Engine::UI::TextAnchor::MiddleCenter);
// A rounded button with a centred label; the label is the button object's child "Label".
Engine::UI::Button* ButtonWithLabel(Engine::Transform& parent, const std::string& name, const Place& place,
                                    Engine::Color color, const std::string& text, int fontSize);

}  // namespace Content::Ui
