/*
 * Draws a warrior's icon from flat shapes instead of a texture. WarriorPicture makes a white disc,
 * then reads the part list for the requested kind and adds a child panel for each entry, placed
 * relative to the disc's centre. The tables are shared and read-only, so building an icon changes
 * nothing for the next one.
 */
#include "content/ui/WarriorPictures.h"

#include <array>
#include <vector>

#include "content/ui/UiFactory.h"

namespace Content::Ui {
namespace {

using Engine::Vector2;
using Shape = Engine::UI::ImageShape;

// One flat shape of a picture, in the picture's own units (a disc 110 across).
struct PicturePart {
  const char* name;
  Shape shape;
  Vector2 position;
  Vector2 size;
  const char* color;
  // Left at 0 by the circles and plain rectangles in the tables, which omit it.
  float cornerRadius = 0;
};

// The swordsman in blue with helmet, sword and shield; the archer in a green
// hood with bow and quiver; the giant in hide with his club; the elephant grey
// with tusks and its rider's blanket.
const std::vector<PicturePart>& PictureOf(WarriorType kind) {
  // Built once, on the first call. The outer order must follow the numeric values of WarriorType,
  // and it is not the order of the fight's pick buttons. Within a picture, later parts cover
  // earlier ones: the archer's 26-wide head follows the 40-wide hood, leaving a green rim around
  // the face.
  static const std::array<std::vector<PicturePart>, 4> pictures{{
      {{"Shield", Shape::Circle, {-27, -18}, {34, 34}, "#C77C3A"},
       {"Body", Shape::RoundedRectangle, {0, -22}, {44, 48}, "#3D7DD8", 14},
       {"Head", Shape::Circle, {0, 12}, {30, 30}, "#F1C27D"},
       {"Helmet", Shape::RoundedRectangle, {0, 26}, {36, 14}, "#9AA3AD", 6},
       {"Blade", Shape::RoundedRectangle, {31, 2}, {9, 58}, "#E9EEF5", 3},
       {"Hilt", Shape::RoundedRectangle, {31, -24}, {24, 7}, "#7A4E2D", 3}},
      {{"Quiver", Shape::RoundedRectangle, {-25, -8}, {14, 40}, "#7A4E2D", 5},
       {"Body", Shape::RoundedRectangle, {0, -22}, {42, 48}, "#3E8E41", 14},
       {"Hood", Shape::Circle, {0, 15}, {40, 40}, "#2E6B31"},
       {"Head", Shape::Circle, {0, 11}, {26, 26}, "#F1C27D"},
       {"Bow", Shape::RoundedRectangle, {32, -4}, {9, 74}, "#8D5A2B", 4},
       {"String", Shape::Rectangle, {25, -4}, {2, 68}, "#FFF8E1"}},
      {{"Body", Shape::RoundedRectangle, {0, -18}, {62, 56}, "#8D6E63", 16},
       {"Belt", Shape::Rectangle, {0, -24}, {62, 8}, "#C77C3A"},
       {"Head", Shape::Circle, {0, 22}, {32, 32}, "#F1C27D"},
       {"Club", Shape::RoundedRectangle, {36, 4}, {16, 66}, "#6D4C41", 8}},
      {{"Body", Shape::Circle, {6, -12}, {72, 58}, "#9E9E9E"},
       {"Head", Shape::Circle, {-26, 8}, {40, 40}, "#9E9E9E"},
       {"Trunk", Shape::RoundedRectangle, {-40, -18}, {12, 42}, "#8C8C8C", 6},
       {"Tusk", Shape::RoundedRectangle, {-30, -10}, {6, 20}, "#FFF8E1", 3},
       {"Blanket", Shape::RoundedRectangle, {10, 10}, {44, 14}, "#A4161A", 5}},
  }};
  // The index is unchecked, so a kind whose value is outside 0 to 3 would read past the array.
  return pictures[static_cast<size_t>(kind)];
}

}  // namespace

Engine::UI::Image* WarriorPicture(Engine::Transform& parent, WarriorType kind, Vector2 position) {
  // The disc is 110 across, so part coordinates apply unscaled and should stay within 55 of the
  // centre. The bow's lower outer corner, at (36.5, -41), is about 54.9 away and just fits.
  Engine::UI::Image* icon = Panel(parent, "Icon", Place::At({0.5f, 0.5f}, position, {110, 110}),
                                  Engine::Color::White(), Shape::Circle);
  icon->SetRaycastTarget(false);
  for (const PicturePart& part : PictureOf(kind)) {
    Engine::UI::Image* shape = Panel(icon->transform(), part.name, Place::At({0.5f, 0.5f}, part.position, part.size),
                                     Engine::Color::FromHex(part.color), part.shape);
    shape->SetCornerRadius(part.cornerRadius);
    // Parts ignore the pointer like the disc, so the picture does not block a control it is laid
    // over.
    shape->SetRaycastTarget(false);
  }
  return icon;
}

}  // namespace Content::Ui
