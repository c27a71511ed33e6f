#pragma once
// Application-wide facts and requests: quitting, data folders, the device
// language, the target frame rate.
#include <string>

namespace Engine {

enum class SystemLanguage { Russian, English, German, French, Spanish, Ukrainian, Belarusian, Unknown };

class Application {
 public:
  // Ends the application at the end of this frame, after every live component
  // has had its quit notification.
  static void Quit();
  static bool IsQuitting();
  // Persistent data folder: $XDG_DATA_HOME/mergesiege (default ~/.local/share/mergesiege) or --data-dir.
  static const std::string& PersistentDataPath();
  // The application's own data folder (screenshots go under it).
  static const std::string& DataPath();
  static SystemLanguage GetSystemLanguage();
  static int TargetFrameRate();
  static void SetTargetFrameRate(int framesPerSecond);

  // Reads LC_ALL, LC_MESSAGES and LANG in that order; the first set one decides.
  static SystemLanguage LanguageFromEnvironment();
  static SystemLanguage LanguageFromLocale(const std::string& locale);
  static std::string DefaultPersistentDataPath();
};

}  // namespace Engine
