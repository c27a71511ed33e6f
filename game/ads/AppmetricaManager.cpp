/*
 * Forwards named events, with or without parameters, to the analytics sink. Until Init has
 * switched the manager on, events are silently dropped.
 */
#include "game/ads/AppmetricaManager.h"

#include "engine/analytics/AnalyticsSink.h"
#include "engine/core/Runtime.h"
#include "game/ads/InitLine.h"
#include "game/shell/LogManager.h"

namespace Core {
namespace {

Engine::AnalyticsSink& Sink() { return Engine::Runtime::Current().Service<Engine::AnalyticsSink>(); }

bool IsActive() {
  // Without an instance the static LogEvent calls do nothing, so callers need no check.
  const AppmetricaManager* manager = AppmetricaManager::Instance();
  return manager != nullptr && manager->isActive;
}

}  // namespace

void AppmetricaManager::Init() {
  // Must precede LogEvent, which would otherwise drop "Start app".
  isActive = true;
  Logs::LogManager::Log(InitLine(Engine::AnalyticsSink::Name));
  LogEvent("Start app");
  OnInit.Invoke();
}

void AppmetricaManager::LogEvent(const std::string& nameEvent) {
  if (IsActive()) Sink().ReportEvent(nameEvent);
}

void AppmetricaManager::LogEvent(const std::string& nameEvent, const Parameters& parameters) {
  if (IsActive()) Sink().ReportEvent(nameEvent, nlohmann::json(parameters));
}

}  // namespace Core
