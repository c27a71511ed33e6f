#include "game/shell/LogManager.h"

#include "engine/core/Debug.h"

namespace Logs {

void LogManager::Log(const std::string& message) {
  LogManager* manager = Instance();
  if (manager == nullptr || !manager->isNeedLog) return;
  Engine::Debug::Log(message);
  // A service made on demand has no window to show the line in.
  if (manager->logWindow) manager->logWindow->Log(message);
}

void LogManager::LogError(const std::string& error) {
  LogManager* manager = Instance();
  if (manager == nullptr || !manager->isNeedLog) return;
  Engine::Debug::Log("<color=red>" + error + "</color>");
  if (manager->logWindow) manager->logWindow->LogError(error);
}

}  // namespace Logs
