/*
 * Forwards quitting, folders and frame rate to the current runtime and keeps no state of its own.
 * The language comes from the configuration when it is set there, otherwise from the environment,
 * whose helpers need no runtime.
 */
#include "engine/core/Application.h"

#include <cstdlib>

#include "engine/core/Runtime.h"

namespace Engine {

void Application::Quit() { Runtime::Current().RequestQuit(); }
bool Application::IsQuitting() { return Runtime::Current().QuitRequested(); }
const std::string& Application::PersistentDataPath() { return Runtime::Current().Config().persistentDataPath; }
const std::string& Application::DataPath() { return Runtime::Current().Config().applicationDataPath; }
int Application::TargetFrameRate() { return Runtime::Current().TargetFrameRate(); }
void Application::SetTargetFrameRate(int framesPerSecond) { Runtime::Current().SetTargetFrameRate(framesPerSecond); }

SystemLanguage Application::GetSystemLanguage() {
  const auto& configured = Runtime::Current().Config().language;
  return configured ? *configured : LanguageFromEnvironment();
}

SystemLanguage Application::LanguageFromEnvironment() {
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(variable);
    // An empty variable counts as unset. The first non-empty one decides even when its language is
    // not known here: LC_ALL=C gives Unknown whatever LANG says.
    if (value != nullptr && value[0] != '\0') return LanguageFromLocale(value);
  }
  return SystemLanguage::Unknown;
}

SystemLanguage Application::LanguageFromLocale(const std::string& locale) {
  // Only the first two characters count, so "de_AT.UTF-8" is matched as "de"; the comparison is
  // case-sensitive.
  const std::string code = locale.substr(0, 2);
  if (code == "ru") return SystemLanguage::Russian;
  if (code == "en") return SystemLanguage::English;
  if (code == "de") return SystemLanguage::German;
  if (code == "fr") return SystemLanguage::French;
  if (code == "es") return SystemLanguage::Spanish;
  if (code == "uk") return SystemLanguage::Ukrainian;
  if (code == "be") return SystemLanguage::Belarusian;
  return SystemLanguage::Unknown;
}

std::string Application::DefaultPersistentDataPath() {
  const char* xdg = std::getenv("XDG_DATA_HOME");
  // A relative path is passed over like an unset one, since the folder would then depend on the
  // working directory.
  if (xdg != nullptr && xdg[0] == '/') return std::string(xdg) + "/mergesiege";
  const char* home = std::getenv("HOME");
  return std::string(home != nullptr ? home : ".") + "/.local/share/mergesiege";
}

}  // namespace Engine
