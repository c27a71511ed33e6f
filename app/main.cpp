// mergesiege: the game's executable. Parses the command line, makes the
// engine, loads the game's content and runs the main loop.
#include <fmt/format.h>

#include <cstdlib>
#include <iostream>
#include <optional>
#include <string>

#include "app/AutoplaySession.h"
#include "app/BalanceRun.h"
#include "app/CommandLine.h"
#include "app/HeadlessLoop.h"
#include "app/RunLimit.h"
#include "app/SaveTool.h"
#include "app/ScriptedRun.h"
#include "app/WindowedLoop.h"
#include "content/audio/MusicLoop.h"
#include "content/GameContent.h"
#include "content/ShippedAssets.h"
#include "engine/core/Application.h"
#include "engine/core/DataFolder.h"
#include "engine/core/Debug.h"
#include "engine/core/Exceptions.h"
#include "engine/core/Runtime.h"
#include "engine/core/SettingsStore.h"

namespace {

std::string AssetFolder() {
  if (const char* configured = std::getenv("MERGESIEGE_ASSETS"); configured != nullptr && configured[0] != '\0')
    return configured;
  return MERGESIEGE_ASSET_DIR;
}

constexpr const char* LogFileName = "mergesiege.log";

Engine::RuntimeConfig MakeConfig(const GameOptions& options, const std::string& dataPath) {
  Engine::RuntimeConfig config;
  config.persistentDataPath = dataPath;
  config.assetPath = AssetFolder();
  config.seed = options.seed;
  config.writeSavesInBackground = true;
  if (options.language == "ru") config.language = Engine::SystemLanguage::Russian;
  if (options.language == "en") config.language = Engine::SystemLanguage::English;
  return config;
}

// A folder where the settings or the log cannot be kept would lose the
// player's progress: better not to start. Nothing is written before this.
std::optional<std::string> PrepareDataFolder(const std::string& dataPath) {
  if (auto problem = Engine::DataFolder::Prepare(dataPath, {Engine::SettingsStore::FileName, LogFileName}))
    return problem;
  std::string error;
  if (!Engine::Debug::AddFileOutput(dataPath + "/" + LogFileName, error)) return error;
  return std::nullopt;
}

}  // namespace

int main(int argc, char** argv) {
  GameOptions options;
  if (auto exitCode = ParseCommandLine(argc, argv, options)) return *exitCode;
  if (!options.saveTool.empty()) return RunSaveTool(options.saveTool, std::cout, std::cerr);
  if (options.balance.runs > 0) return RunBalance(options, std::cout, std::cerr);
  const bool autoplay = options.autoplay.levels > 0;
  if (autoplay) {
    if (!options.script.empty()) {
      std::cerr << "mergesiege: autoplay plays by itself: leave out --script\n";
      return 1;
    }
    options.headless = !options.autoplay.window;
    // Never the player's own folder: without --data-dir the bot plays a fresh install.
    if (options.dataDir.empty() && (options.dataDir = FreshDataFolder()).empty()) {
      std::cerr << "mergesiege: cannot make a data folder for autoplay in the temporary folder\n";
      return 2;
    }
  }

  Engine::LogLevel level = Engine::LogLevel::Info;
  Engine::Debug::ParseLevel(options.logLevel, level);
  Engine::Debug::SetLevel(level);

  if (auto problem = Content::ShippedAssets::Check(AssetFolder())) {
    std::cerr << "mergesiege: cannot start: " << *problem << '\n';
    return 2;
  }
  const std::string dataPath =
      options.dataDir.empty() ? Engine::Application::DefaultPersistentDataPath() : options.dataDir;
  if (auto problem = PrepareDataFolder(dataPath)) {
    std::cerr << fmt::format("mergesiege: cannot use the data folder '{}': {}\n", dataPath, *problem);
    return 2;
  }
  // A window's game renders its music while it starts and opens the board without waiting for it; a headless
  // run renders it where the board first asks, so that it repeats frame for frame.
  if (ShouldOpenWindow(options)) Content::Audio::PrepareMusicLoop();
  Engine::Runtime runtime(MakeConfig(options, dataPath));
  Engine::Debug::Log(fmt::format("mergesiege starting: seed {}, data folder '{}'", options.seed, dataPath));

  ApplyPresetSettings(runtime, options);
  std::unique_ptr<AutoplaySession> bot =
      autoplay ? std::make_unique<AutoplaySession>(runtime, options, dataPath, std::cout) : nullptr;
  std::unique_ptr<Automation::ScriptRunner> script;
  try {
    script = StartScript(runtime, options);
  } catch (const std::exception& unreadable) {
    std::cerr << "mergesiege: " << unreadable.what() << '\n';
    return 1;
  }

  try {
    Content::Boot(runtime, MakeGameConfig(options));
  } catch (const Engine::ArgumentException& invalid) {
    std::cerr << "mergesiege: " << invalid.what() << '\n';
    return 2;
  }
  InstallRunLimit(runtime, options);
  const int exitCode = ShouldOpenWindow(options) ? RunWindowed(runtime, options) : RunHeadless(runtime);
  if (bot) return bot->Conclude(exitCode);
  return FinishScript(script.get(), exitCode);
}
