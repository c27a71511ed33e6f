/*
 * Builds small scenes by hand, takes a JSON dump of the runtime and compares its sections with
 * literals. Scenes are wired by writing component fields directly. The json alias is nlohmann's
 * ordered_json, whose objects compare as ordered lists of pairs, so the key order in an expected
 * literal is part of the check. A test finishes its setup, including any LoadCells or Step, before
 * it calls Take.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "app/automation/StateDump.h"
#include "engine/analytics/AnalyticsSink.h"
#include "engine/core/SettingsStore.h"
#include "game/battle/Warrior.h"
#include "game/board/Cell.h"
#include "game/board/CellBuyHandler.h"
#include "game/board/CellToBuy.h"
#include "game/board/CellsField.h"
#include "game/board/MergeObject.h"
#include "game/board/TrashCell.h"
#include "game/progress/CurrencyHandler.h"
#include "game/shell/ViewPanel.h"
#include "tests/scenarios/AutomationFixture.h"

namespace {

using json = nlohmann::ordered_json;

class StateDumpTest : public Testing::AutomationFixture {
 protected:
  // Each call makes a new StateDump, so the result shows the runtime at that moment.
  json Take() const { return Automation::StateDump(*runtime).Take(); }

  // The position in _cells is the index the dump reports, so the order of AddCell calls decides
  // the expected numbers.
  template <class CellType = Vantor::Merge::Cell>
  CellType* AddCell(Vantor::Merge::CellsField& board) {
    auto* cell = Make("Cell")->AddComponent<CellType>();
    board._cells.emplace_back(cell);
    return cell;
  }

  // The level is set on the warrior and the amount on the MergeObject, so a dumped stack draws on
  // two components of one object.
  void PutStack(Vantor::Merge::Cell& cell, int level, int amount) {
    Engine::GameObject* object = Make("Stack");
    auto* warrior = object->AddComponent<Vantor::Fight::SwordMan>();
    warrior->_currentLevel = level;
    auto* stack = object->AddComponent<Vantor::Merge::MergeObject>();
    stack->_warrior = warrior;
    stack->_warriorType = WarriorType::Swordman;
    stack->_amount = amount;
    cell._mergeObject = stack;
  }
};

TEST_F(StateDumpTest, AnEmptySceneHasOnlyTheCommonSections) {
  const json dump = Take();
  EXPECT_EQ(dump["scene"], (json{{"name", "Untitled"}, {"buildIndex", -2}}));
  EXPECT_FALSE(dump.contains("economy"));
  EXPECT_FALSE(dump.contains("board"));
  EXPECT_FALSE(dump.contains("battle"));
  // These sections are present as empty arrays, where the three above are left out altogether.
  for (const char* section : {"buttons", "panels", "analytics"}) EXPECT_EQ(dump[section], json::array()) << section;
  EXPECT_EQ(dump["settings"], json::object());
}

TEST_F(StateDumpTest, TheEconomyIsTheBalanceAndThePricesOfTheHandler) {
  // The settings are stored before the CurrencyHandler is added, so they are there however early
  // it reads them.
  runtime->Settings().SetInt("CurrencyAmount", 250);
  runtime->Settings().SetInt("AddUnitLevel", 2);
  runtime->Settings().SetInt("CellsBought", 1);
  Make("Currency")->AddComponent<CurrencyHandler>();
  EXPECT_EQ(Take()["economy"],
            (json{{"balance", 250}, {"warriorCost", 200}, {"archerCost", 100}, {"cellCost", 150}}));
}

TEST_F(StateDumpTest, TheBoardListsEveryCellInIndexOrder) {
  auto* board = Make("Board")->AddComponent<Vantor::Merge::CellsField>();
  AddCell(*board);
  PutStack(*AddCell(*board), 2, 4);
  AddCell<Vantor::Merge::TrashCell>(*board);
  // A braced list becomes an object when its elements are all pairs that start with a string, and
  // an array otherwise, so "cells" holds an array of three objects.
  const json expected = {
      {"cells",
       {{{"index", 0}, {"trash", false}, {"stack", nullptr}},
        {{"index", 1},
         {"trash", false},
         {"stack", {{"kind", "Swordman"}, {"level", 2}, {"amount", 4}, {"maxAmount", 5}}}},
        {{"index", 2}, {"trash", true}, {"stack", nullptr}}}}};
  EXPECT_EQ(Take()["board"], expected);
}

TEST_F(StateDumpTest, CellOffersSayWhichAreBoughtAndWhereTheyJoinedTheBoard) {
  runtime->Settings().SetInt("CellsBought", 1);
  auto* board = Make("Board")->AddComponent<Vantor::Merge::CellsField>();
  AddCell(*board);
  auto* handler = Make("CellBuyHandler")->AddComponent<Vantor::Merge::CellBuyHandler>();
  handler->_cellsField = board;
  Engine::Transform& canvas = MakeCanvas()->transform();
  for (int i = 0; i < 3; ++i) {
    auto* offer = Make("Offer")->AddComponent<Vantor::Merge::CellToBuy>();
    offer->_cell = Make("ExtraCell")->AddComponent<Vantor::Merge::Cell>();
    offer->_buyCellButton = MakeButton("BuyCell", canvas, {0, 0});
    offer->_text = Make("Price", &canvas)->AddComponent<Engine::UI::Text>();
    offer->_closedCellImage = MakeImage("Closed", canvas, {0, 0});
    handler->_cellsToBuy.emplace_back(offer);
  }
  // LoadCells runs once the offers are in the handler. With CellsBought at 1, offer 0 joins the
  // board behind the one cell already there, at index 1; offer 1 is the next on offer; offer 2 is
  // neither, and the two unbought ones have a null cellIndex.
  handler->LoadCells();
  const json expected = {{{"offer", 0}, {"bought", true}, {"onOffer", false}, {"cellIndex", 1}},
                         {{"offer", 1}, {"bought", false}, {"onOffer", true}, {"cellIndex", nullptr}},
                         {{"offer", 2}, {"bought", false}, {"onOffer", false}, {"cellIndex", nullptr}}};
  EXPECT_EQ(Take()["board"]["cellOffers"], expected);
}

TEST_F(StateDumpTest, ButtonsAndShownPanelsAreListedWithTheirTexts) {
  Engine::Transform& canvas = MakeCanvas()->transform();
  MakeButton("Buy", canvas, {0, 0}, " 150")->SetInteractable(false);
  MakeButton("Later", canvas, {0, 200})->gameObject().SetActive(false);
  for (const char* name : {"Notice", "Hint"}) {
    Engine::GameObject* object = Make(name, &canvas);
    object->AddComponent<ViewPanel>();
    Make("Text", &object->transform())->AddComponent<Engine::UI::Text>();
  }
  // Index 0 has to be Notice, the first panel made, for the message to land where the expectation
  // looks; Hint is disabled and so left out of the list.
  runtime->FindObjectsOfType<ViewPanel>()[0]->EnableView("Not enough gold");
  runtime->FindObjectsOfType<ViewPanel>()[1]->DisableView();

  const json dump = Take();
  EXPECT_EQ(dump["buttons"],
            (json{{{"name", "Buy"}, {"visible", true}, {"interactable", false}, {"label", " 150"}},
                  {{"name", "Later"}, {"visible", false}, {"interactable", true}, {"label", nullptr}}}));
  EXPECT_EQ(dump["panels"], (json{{{"name", "Notice"}, {"texts", {"Not enough gold"}}}}));
}

TEST_F(StateDumpTest, SettingsKeepTheirTypesAndAnalyticsTheirOrder) {
  runtime->Settings().SetInt("LevelCount", 3);
  // 0.5 has an exact float form, so it equals the double in the expected literal.
  runtime->Settings().SetFloat("Music", 0.5f);
  runtime->Settings().SetString("Name", "Vasya");
  auto& analytics = runtime->Service<Engine::AnalyticsSink>();
  analytics.Start();
  analytics.ReportEvent("Start app");
  // One frame passes between the two reports, which gives them the frames 0 and 1.
  Step();
  analytics.ReportEvent("Level start", std::map<std::string, std::string>{{"level", "1"}});

  const json dump = Take();
  EXPECT_EQ(dump["settings"], (json{{"LevelCount", 3}, {"Music", 0.5}, {"Name", "Vasya"}}));
  EXPECT_EQ(dump["analytics"], (json{{{"frame", 0}, {"name", "Start app"}, {"parameters", json::object()}},
                                     {{"frame", 1}, {"name", "Level start"}, {"parameters", {{"level", "1"}}}}}));
}

}  // namespace
