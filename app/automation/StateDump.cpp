/*
 * Takes a snapshot of the running game by searching for the objects it reports on and reading
 * their present values, with nothing kept between calls. Take joins the sections in a fixed order,
 * and ordered_json preserves that order in the text. The free functions each turn one object into
 * one entry, and several accept a null pointer so that callers need not test first. AutoplayBot
 * reads many of these keys by name and falls back to defaults, so a renamed key would mislead it
 * without an error.
 */
#include "app/automation/StateDump.h"

#include <filesystem>

#include "engine/analytics/AnalyticsLog.h"
#include "engine/analytics/AnalyticsSink.h"
#include "engine/core/Runtime.h"
#include "engine/core/SettingsStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/battle/BattleSceneLoad.h"
#include "game/battle/Castle.h"
#include "game/battle/GameStateHandler.h"
#include "game/battle/WarriorsFightSpawner.h"
#include "game/board/Cell.h"
#include "game/board/CellBuyHandler.h"
#include "game/board/CellToBuy.h"
#include "game/board/CellsField.h"
#include "game/board/MergeObject.h"
#include "game/board/TrashCell.h"
#include "game/progress/CurrencyHandler.h"
#include "game/progress/WarriorType.h"
#include "game/shell/ViewPanel.h"

namespace Automation {

using json = nlohmann::ordered_json;

namespace {

// A null pointer becomes JSON null, so a cell without a stack still has its "stack" key.
json Stack(const Vantor::Merge::MergeObject* stack) {
  if (stack == nullptr) return nullptr;
  return {{"kind", ToString(stack->WarriorType())},
          {"level", stack->Level()},
          {"amount", stack->Amount()},
          {"maxAmount", stack->MaxAmount()}};
}

// A null cell is accepted: dynamic_cast of null yields null, so the entry says it is no trash cell
// and has no stack.
json CellEntry(int index, const Vantor::Merge::Cell* cell) {
  return {{"index", index},
          {"trash", dynamic_cast<const Vantor::Merge::TrashCell*>(cell) != nullptr},
          {"stack", Stack(cell != nullptr ? cell->MergeObject() : nullptr)}};
}

json OfferEntry(int offer, const Vantor::Merge::CellToBuy* cellToBuy, const Vantor::Merge::CellBuyHandler& handler,
               const Vantor::Merge::CellsField& board) {
  // Stays null unless the offer's cell is found on the board. Cells are matched by address, and
  // the number is the same "index" that CellEntry writes, so a reader can join the two lists.
  json cellIndex = nullptr;
  const auto& cells = board.Cells();
  for (size_t i = 0; cellToBuy != nullptr && i < cells.size(); ++i)
    if (cells[i].Get() == cellToBuy->Cell()) cellIndex = static_cast<int>(i);
  // Offers are bought in order: with a current index of 2, offers 0 and 1 are bought and 2 is not.
  // The null test on "onOffer" keeps a missing offer from equalling a missing current one.
  return {{"offer", offer},
          {"bought", offer < handler.CurrentCellToBuyIndex()},
          {"onOffer", cellToBuy != nullptr && cellToBuy == handler.CurrentCellToBuy()},
          {"cellIndex", cellIndex}};
}

json CastleEntry(const Vantor::Fight::Castle* castle) {
  if (castle == nullptr) return nullptr;
  int defenders = 0;
  // The reference is tested before IsAlive is called, so an empty entry counts as no defender.
  // Three entries, one of them empty and one dead, give 1.
  for (const auto& defender : castle->_defenders) defenders += defender && defender->IsAlive() ? 1 : 0;
  return {{"name", castle->gameObject().Name()},
          {"health", castle->CurrentHealth()},
          {"maxHealth", castle->MaxHealth()},
          {"defendersAlive", defenders}};
}

// Both keys are written in either case. A null "result" means the battle is undecided, and
// AutoplayBot goes on deploying or waiting for as long as it sees one.
json OutcomeEntry(const Vantor::Fight::GameStateHandler* handler) {
  if (handler == nullptr || !handler->Outcome()) return {{"result", nullptr}, {"granted", nullptr}};
  return {{"result", handler->Outcome()->won ? "win" : "fail"}, {"granted", handler->Outcome()->currency}};
}

json Texts(const Engine::GameObject& object) {
  json texts = json::array();
  for (const auto* text : object.GetComponentsInChildren<Engine::UI::Text>()) texts.push_back(text->GetText());
  return texts;
}

}  // namespace

json StateDump::Take() const {
  json dump{{"frame", _runtime.TimeData().frameCount}, {"time", _runtime.TimeData().time}, {"scene", Scene()}};
  // An absent section leaves no key at all, not a null, so readers must allow for the key being
  // missing.
  if (auto economy = Economy()) dump["economy"] = *economy;
  if (auto board = Board()) dump["board"] = *board;
  if (auto battle = Battle()) dump["battle"] = *battle;
  dump["buttons"] = Buttons();
  dump["panels"] = Panels();
  dump["settings"] = Settings();
  dump["analytics"] = Analytics();
  return dump;
}

json StateDump::Scene() const {
  Engine::Scene& scene = _runtime.ActiveScene();
  return {{"name", scene.Name()}, {"buildIndex", scene.BuildIndex()}};
}

std::optional<json> StateDump::Economy() const {
  const auto* currency = _runtime.FindObjectOfType<CurrencyHandler>();
  if (currency == nullptr) return std::nullopt;
  return json{{"balance", currency->CurrentMoneyAmount()},
              {"warriorCost", currency->CurrentWarriorCost()},
              {"archerCost", currency->CurrentArcherCost()},
              {"cellCost", currency->CurrentCellCost()}};
}

std::optional<json> StateDump::Board() const {
  const auto* board = _runtime.FindObjectOfType<Vantor::Merge::CellsField>();
  if (board == nullptr) return std::nullopt;
  json cells = json::array();
  const auto& list = board->Cells();
  for (size_t i = 0; i < list.size(); ++i) cells.push_back(CellEntry(static_cast<int>(i), list[i].Get()));
  json section{{"cells", cells}};
  // Looked up apart from the board: without a buy handler the section still lists its cells and
  // only "cellOffers" is missing.
  if (const auto* handler = _runtime.FindObjectOfType<Vantor::Merge::CellBuyHandler>()) {
    json offers = json::array();
    for (size_t i = 0; i < handler->_cellsToBuy.size(); ++i)
      offers.push_back(OfferEntry(static_cast<int>(i), handler->_cellsToBuy[i].Get(), *handler, *board));
    section["cellOffers"] = offers;
  }
  return section;
}

// The spawner alone decides whether there is a battle section. The scene setup and the state
// handler may each be missing, which shows as a null castle, or as level 0 with a null result.
std::optional<json> StateDump::Battle() const {
  const auto* spawner = _runtime.FindObjectOfType<Vantor::Fight::WarriorsFightSpawner>();
  if (spawner == nullptr) return std::nullopt;
  const auto* setup = _runtime.FindObjectOfType<Vantor::Fight::BattleSceneLoad>();
  const auto* handler = _runtime.FindObjectOfType<Vantor::Fight::GameStateHandler>();
  json reserves = json::object();
  // Each kind gets its key even when its reserve is empty, so a count of 0 is written out.
  for (WarriorType kind : AllWarriorTypes) reserves[ToString(kind)] = spawner->ReserveOf(kind).size();
  const auto picked = spawner->CurrentKind();
  const Vantor::Fight::Castle* castle = setup != nullptr ? setup->CurrentCastle() : nullptr;
  json battle{{"level", handler != nullptr ? handler->LevelNumber() : 0},
              {"castle", CastleEntry(castle)},
              {"reserves", reserves},
              {"picked", picked ? json(ToString(*picked)) : json(nullptr)},
              {"deployed", spawner->DeployedCount()},
              {"warriorsAlive", spawner->SpawnedWarriorsCount()}};
  // Merges "result" and "granted" into the battle object itself, beside "level", rather than
  // nesting them.
  battle.update(OutcomeEntry(handler));
  return battle;
}

json StateDump::Buttons() const {
  json buttons = json::array();
  // Passing true brings in buttons that are hidden, which is why each entry carries its own
  // "visible" flag.
  for (const auto* button : _runtime.FindObjectsOfType<Engine::UI::Button>(true)) {
    const auto* label = button->GetComponentInChildren<Engine::UI::Text>(true);
    buttons.push_back({{"name", button->gameObject().Name()},
                       {"visible", button->gameObject().ActiveInHierarchy()},
                       {"interactable", button->IsInteractable()},
                       {"label", label != nullptr ? json(label->GetText()) : json(nullptr)}});
  }
  return buttons;
}

json StateDump::Panels() const {
  json panels = json::array();
  for (const auto* panel : _runtime.FindObjectsOfType<ViewPanel>())
    panels.push_back({{"name", panel->gameObject().Name()}, {"texts", Texts(panel->gameObject())}});
  return panels;
}

json StateDump::Settings() const {
  json settings = json::object();
  for (const auto& [key, value] : _runtime.Settings().Values())
    std::visit([&, &key = key](const auto& v) { settings[key] = v; }, value);
  return settings;
}

json StateDump::Analytics() const {
  // The events are read back from the log file, not from memory. Without a sink the path is put
  // together from the data folder and the sink's file name, so a log already on disk can still be
  // reported.
  const auto* sink = _runtime.FindService<Engine::AnalyticsSink>();
  const std::string path =
      sink != nullptr ? sink->FilePath()
                      : (std::filesystem::path(_runtime.Config().persistentDataPath) / Engine::AnalyticsSink::FileName)
                            .string();
  json events = json::array();
  for (const auto& event : Engine::AnalyticsLog::Read(path))
    events.push_back({{"frame", event.frame}, {"name", event.name}, {"parameters", event.parameters}});
  return events;
}

}  // namespace Automation
