#pragma once
// Two on-screen lines, one for messages and one for errors; each line is
// cleared three seconds after the call that wrote it.
#include <string>

#include "engine/core/Component.h"
#include "engine/ui/Text.h"

namespace Logs {

class LogWindow : public Engine::Component {
 public:
  static constexpr float TIME_SHOW_LOG = 3.0f;

  Engine::Ref<Engine::UI::Text> logText;
  Engine::Ref<Engine::UI::Text> logErrorText;

  void Log(const std::string& text);
  void LogError(const std::string& text);

 private:
  void ShowForAWhile(const Engine::Ref<Engine::UI::Text>& line, const std::string& text);
  static Engine::Routine ClearAfterShowTime(Engine::Ref<Engine::UI::Text> line);
};

}  // namespace Logs
