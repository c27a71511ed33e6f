/*
 * Checks that a tessellator which keeps laid out graphics between frames saves work without
 * changing what is drawn. The fixture sets up one canvas with a filled image and a text, and Frame
 * gathers its draw lists, tessellates them and closes the frame. LaidOutInLastFrame is read after
 * that, so it speaks of the frame just closed. The parameterised test changes the scene between
 * two frames of one tessellator and compares the second with the frame of a new one.
 */
#include "engine/render/CanvasTessellator.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/core/Screen.h"
#include "engine/render/FontAtlas.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/support/CaseName.h"
#include "tests/support/EngineFixture.h"

namespace {

using Engine::Color;
using Engine::Render::CanvasTessellator;
using Engine::Render::UiVertex;
using namespace Engine::UI;

// An overlay with a radial timer and a price label.
class CanvasTessellatorTest : public Testing::EngineFixture {
 protected:
  // The canvas holds exactly two graphics, the number the first test expects to be laid out. A
  // third element here would raise that count.
  void SetUp() override {
    EngineFixture::SetUp();
    Engine::Screen::SetSize(540, 960);
    canvas = Make("Canvas")->AddComponent<Canvas>();
    timer = Element<Image>("Timer", {0, 100}, {120, 120});
    timer->SetType(ImageType::Filled);
    timer->SetFillMethod(FillMethod::Radial360);
    timer->SetFillAmount(0.3f);
    price = Element<Text>("Price", {0, -100}, {300, 100});
    price->SetText("250");
    price->SetFontSize(40);
  }

  // The rect is sized and placed before the graphic is added. The returned pointer is not owned by
  // the caller; the component belongs to its game object.
  template <class T>
  T* Element(const char* name, Engine::Vector2 position, Engine::Vector2 size) {
    RectTransform& rect = RectTransform::Of(*Make(name, &canvas->transform()));
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
    return rect.gameObject().AddComponent<T>();
  }

  // One frame's canvas triangles from `tessellator`.
  static std::vector<UiVertex> Frame(CanvasTessellator& tessellator) {
    std::vector<UiVertex> vertices;
    for (const CanvasDrawList& list : CollectCanvasDrawLists()) {
      const auto layer = tessellator.Tessellate(list);
      vertices.insert(vertices.end(), layer.vertices.begin(), layer.vertices.end());
    }
    // Closes the frame once, after the lists of all canvases, so the count covers the whole frame.
    tessellator.EndFrame();
    return vertices;
  }

  static void ExpectSame(const std::vector<UiVertex>& actual, const std::vector<UiVertex>& expected) {
    // An assertion ends only this helper, which is enough to keep the loop from indexing past the
    // shorter list.
    ASSERT_EQ(actual.size(), expected.size());
    for (size_t i = 0; i < actual.size(); ++i) {
      EXPECT_EQ(actual[i].position, expected[i].position) << i;
      EXPECT_EQ(actual[i].uv, expected[i].uv) << i;
      EXPECT_EQ(actual[i].color, expected[i].color) << i;
    }
  }

  // Shared by every tessellator in a test, so kept and fresh frames take their glyphs from the
  // same atlas.
  Engine::Render::FontAtlas font;
  Canvas* canvas = nullptr;
  Image* timer = nullptr;
  Text* price = nullptr;
};

TEST_F(CanvasTessellatorTest, AnUnchangedCanvasIsLaidOutOnceAndDrawsTheSameEveryFrame) {
  CanvasTessellator tessellator(font);
  const auto first = Frame(tessellator);
  EXPECT_EQ(tessellator.LaidOutInLastFrame(), 2);
  // Frame runs as an argument here, so the count on the next line belongs to this second frame.
  ExpectSame(Frame(tessellator), first);
  EXPECT_EQ(tessellator.LaidOutInLastFrame(), 0);
}

struct ChangeCase {
  const char* name;
  std::function<void(Image& timer, Text& price)> change;
  int laidOutAgain;
};

class CanvasChangeTest : public CanvasTessellatorTest, public ::testing::WithParamInterface<ChangeCase> {};

// After a change the kept outlines draw exactly what a fresh layout draws, and
// only a graphic whose make-up changed is laid out again.
TEST_P(CanvasChangeTest, OnlyAChangedMakeUpIsLaidOutAgainAndTheFrameMatchesAFreshLayout) {
  // The first frame only fills the tessellator with outlines; its triangles are dropped.
  CanvasTessellator kept(font);
  Frame(kept);
  GetParam().change(*timer, *price);
  const auto drawn = Frame(kept);
  EXPECT_EQ(kept.LaidOutInLastFrame(), GetParam().laidOutAgain);
  // Made after the change, so it has nothing kept and must lay out the scene as it now stands.
  CanvasTessellator fresh(font);
  ExpectSame(drawn, Frame(fresh));
}

INSTANTIATE_TEST_SUITE_P(
    Changes, CanvasChangeTest,
    ::testing::Values(
        ChangeCase{"new text", [](Image&, Text& price) { price.SetText("1 250"); }, 1},
        ChangeCase{"font size", [](Image&, Text& price) { price.SetFontSize(30); }, 1},
        ChangeCase{"alignment", [](Image&, Text& price) { price.SetAlignment(TextAnchor::LowerRight); }, 1},
        ChangeCase{"fill amount", [](Image& timer, Text&) { timer.SetFillAmount(0.8f); }, 1},
        ChangeCase{"shape", [](Image& timer, Text&) { timer.SetShape(ImageShape::Circle); }, 1},
        ChangeCase{"size", [](Image& timer, Text&) { RectTransform::Of(timer.gameObject()).SetSizeDelta({90, 60}); }, 1},
        ChangeCase{"moved",
                   [](Image& timer, Text& price) {
                     // Both graphics move, one by position and one by rotation, yet none is laid
                     // out again.
                     RectTransform::Of(timer.gameObject()).SetAnchoredPosition({40, -200});
                     price.transform().SetLocalEulerAngles({0, 0, 30});
                   },
                   0},
        ChangeCase{"recoloured",
                   [](Image& timer, Text& price) {
                     timer.SetColor(Color(0.1f, 0.9f, 0.1f));
                     price.SetColor(Color(1, 0, 0, 0.5f));
                   },
                   0},
        ChangeCase{"timer hidden", [](Image& timer, Text&) { timer.gameObject().SetActive(false); }, 0}),
    Testing::ByName());

// The middle frame passes without the timer, so its earlier outline no longer serves. The price
// was drawn in all three frames and stays kept, hence 1 and not 2.
TEST_F(CanvasTessellatorTest, AGraphicShownAgainAfterAFrameAwayIsLaidOutAfresh) {
  CanvasTessellator tessellator(font);
  Frame(tessellator);
  timer->gameObject().SetActive(false);
  Frame(tessellator);
  timer->gameObject().SetActive(true);
  Frame(tessellator);
  EXPECT_EQ(tessellator.LaidOutInLastFrame(), 1);
}

}  // namespace
