#include "game/shell/LogWindow.h"

namespace Logs {

void LogWindow::Log(const std::string& text) { ShowForAWhile(logText, text); }

void LogWindow::LogError(const std::string& text) { ShowForAWhile(logErrorText, text); }

void LogWindow::ShowForAWhile(const Engine::Ref<Engine::UI::Text>& line, const std::string& text) {
  line->SetText(text);
  // Each call clears the line on its own schedule; an earlier clear is not cancelled.
  StartRoutine(ClearAfterShowTime(line));
}

Engine::Routine LogWindow::ClearAfterShowTime(Engine::Ref<Engine::UI::Text> line) {
  co_await Engine::Wait(TIME_SHOW_LOG);
  if (line) line->SetText("");
}

}  // namespace Logs
