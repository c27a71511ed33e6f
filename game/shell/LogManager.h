#pragma once
// The switchable log: messages and errors go to the debug log and to the two
// on-screen lines of the LogWindow, unless the switch is off.
#include <string>

#include "engine/core/Object.h"
#include "game/shell/LogWindow.h"
#include "game/shell/Singleton.h"

namespace Logs {

class LogManager : public Core::Singleton<LogManager> {
 public:
  bool isNeedLog = true;
  Engine::Ref<LogWindow> logWindow;

  static void Log(const std::string& message);
  static void LogError(const std::string& error);
  void SetIsNeedLog(bool value) { isNeedLog = value; }
};

}  // namespace Logs
