// The castle's health bar follows the castle: hidden until its health is
// known, then both fills and the number, and hidden again when it falls.
#include <gtest/gtest.h>

#include "CastleFixture.h"
#include "game/battle/CastleHealthView.h"

namespace Testing {
namespace {

class CastleHealthViewTest : public CastleFixture {
 protected:
  void SetUp() override {
    CastleFixture::SetUp();
    // One defender, so that Open has someone to spread the castle's health over.
    AddDefender<Vantor::Fight::SwordMan>(100);
    Engine::GameObject* holder = Make("HealthBar");
    holder->SetActive(false);
    view = holder->AddComponent<Vantor::Fight::CastleHealthView>();
    // The panel is a child of the view's object, so it can be hidden while the view itself stays
    // active for later changes.
    Engine::GameObject* panel = Make("Panel", &holder->transform());
    view->_healthPanel = panel->AddComponent<ViewPanel>();
    view->_statickHealthImage = Make("Static", &panel->transform())->AddComponent<Engine::UI::Image>();
    view->_dynamicHealthImage = Make("Dynamic", &panel->transform())->AddComponent<Engine::UI::Image>();
    view->_healthText = Make("Number", &panel->transform())->AddComponent<Engine::UI::Text>();
    holder->SetActive(true);
  }
  bool Shown() const { return view->_healthPanel->gameObject().ActiveSelf(); }
  float StaticFill() const { return view->_statickHealthImage->FillAmount(); }
  float DynamicFill() const { return view->_dynamicHealthImage->FillAmount(); }
  std::string Number() const { return view->_healthText->GetText(); }

  Vantor::Fight::CastleHealthView* view = nullptr;
};

TEST_F(CastleHealthViewTest, ShowsTheHealthFromTheCastlesStartUntilItFalls) {
  EXPECT_FALSE(Shown());
  view->Init(*castle);
  // A fill left at 0.3 makes the later reading of 1 proof that opening resets the trailing bar
  // too.
  view->_dynamicHealthImage->SetFillAmount(0.3f);
  Open(400);
  EXPECT_TRUE(Shown());
  EXPECT_EQ(Number(), "400");
  EXPECT_FLOAT_EQ(StaticFill(), 1);
  EXPECT_FLOAT_EQ(DynamicFill(), 1);

  // 300 of 400 is 0.75: number and static fill jump there at once, while the dynamic fill is still
  // above it after one frame and arrives after _animationTime.
  castle->TakeDamageWithAnimation(100);
  EXPECT_EQ(Number(), "300");
  EXPECT_FLOAT_EQ(StaticFill(), 0.75f);
  Step();
  EXPECT_GT(DynamicFill(), 0.75f);
  StepSeconds(view->_animationTime);
  EXPECT_FLOAT_EQ(DynamicFill(), 0.75f);

  // 300 - 350 = -50 is not held at 0; the number is still written although the panel goes.
  castle->TakeDamageWithAnimation(350);
  EXPECT_EQ(Number(), "-50");
  EXPECT_FALSE(Shown());
}

}  // namespace
}  // namespace Testing
