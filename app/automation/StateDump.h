#pragma once
// The game's state as JSON, for QA scripts and scenario tests: one small
// function per section, so a section joins the dump where its subsystem
// exists. Sections that do not apply to the open scene are left out, never
// filled with stand-ins. docs/AUTOMATION.md describes every field.
#include <optional>

#include <nlohmann/json.hpp>

namespace Engine {
class Runtime;
}

namespace Automation {

class StateDump {
 public:
  explicit StateDump(Engine::Runtime& runtime) : _runtime(runtime) {}

  nlohmann::ordered_json Take() const;

  nlohmann::ordered_json Scene() const;
  // The balance and the three prices; none without a currency handler.
  std::optional<nlohmann::ordered_json> Economy() const;
  // The cells in index order; none without a board.
  std::optional<nlohmann::ordered_json> Board() const;
  std::optional<nlohmann::ordered_json> Battle() const;
  nlohmann::ordered_json Buttons() const;
  // The panels shown now, with their texts.
  nlohmann::ordered_json Panels() const;
  nlohmann::ordered_json Settings() const;
  nlohmann::ordered_json Analytics() const;

 private:
  Engine::Runtime& _runtime;
};

}  // namespace Automation
