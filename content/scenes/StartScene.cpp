// The start scene: the persistent services and the first loading screen.
#include "content/GameConfig.h"
#include "content/scenes/Scenes.h"
#include "content/ui/UiFactory.h"
#include "engine/ads/AdOverlay.h"
#include "engine/analytics/AnalyticsSink.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Canvas.h"
#include "game/ads/ADSManager.h"
#include "game/ads/AdManager.h"
#include "game/ads/AppmetricaManager.h"
#include "game/ads/KorvelAnalytics.h"
#include "game/settings/Localizator.h"
#include "game/shell/CheckInternet.h"
#include "game/shell/LogManager.h"
#include "game/start/AppManager.h"
#include "game/start/LoadingScreenAnimation.h"

namespace Content::Scenes {
namespace {

using Engine::Color;
using Engine::Vector2;

// The log lines sit at the top of the screen, above everything, and travel with the log service.
// They are a developer's aid: unless asked for, their canvas draws nothing.
Logs::LogWindow* BuildLogWindow(Engine::Transform& services, bool shown) {
  Engine::GameObject* canvas = Ui::ScreenCanvas("LogCanvas", 1000, &services);
  canvas->GetComponent<Engine::UI::Canvas>()->SetEnabled(shown);
  auto* window = canvas->AddComponent<Logs::LogWindow>();
  window->logText = Ui::Label(canvas->transform(), "LogText", Ui::Place::At({0.5f, 1}, {0, -60}, {1040, 60}), "", 30,
                              Color(1, 1, 1, 0.9f));
  window->logErrorText = Ui::Label(canvas->transform(), "LogErrorText", Ui::Place::At({0.5f, 1}, {0, -120}, {1040, 60}),
                                   "", 30, Color(1, 0.35f, 0.3f, 0.95f));
  return window;
}

void BuildLoadingScreen() {
  Engine::GameObject* canvas = Ui::ScreenCanvas("LoadingCanvas", 0);
  Ui::Panel(canvas->transform(), "Background", Ui::Place::Fill(), Color::FromHex("#2B3A55"),
            Engine::UI::ImageShape::Rectangle);
  Ui::Label(canvas->transform(), "Title", Ui::Place::At({0.5f, 0.6f}, {0, 0}, {1000, 160}), "MERGE SIEGE", 110,
            Color::FromHex("#F2C14E"));
  Engine::UI::Text* loading =
      Ui::Label(canvas->transform(), "LoadingText", Ui::Place::At({0.5f, 0.35f}, {0, 0}, {800, 100}), "", 64);
  loading->gameObject().AddComponent<LoadingScreenAnimation>()->_text = loading;
}

// The ad placement service watches the connection it would need for its ads.
void AddAdPlacement(Engine::GameObject& services) {
  auto* placement = services.AddComponent<ADSManager>();
  placement->_checkInternet = services.AddComponent<CheckInternet>();
}

}  // namespace

// The start sequence runs when AppManager is created, so it comes last, after
// every service it calls has its scene data.
void BuildStartScene(const GameConfig& config) {
  Engine::Runtime& runtime = Engine::Runtime::Current();
  // The analytics SDK activates itself; whether the game reports anything is AppManager's call.
  runtime.Service<Engine::AnalyticsSink>().Start();
  Engine::GameObject* services = runtime.CreateObject("Services");
  auto* log = services->AddComponent<Logs::LogManager>();
  log->logWindow = BuildLogWindow(services->transform(), config.showLogLines);
  services->AddComponent<Localization::Localizator>();
  services->AddComponent<Core::AdManager>()->applicationKey = config.ads.applicationKey;
  services->AddComponent<Engine::AdOverlay>();
  services->AddComponent<Core::AppmetricaManager>();
  services->AddComponent<KorvelAnalytics>();
  AddAdPlacement(*services);
  BuildLoadingScreen();
  auto* app = services->AddComponent<Core::AppManager>();
  app->isNeedLog = config.isNeedLog;
  app->analyticIsActive = config.analyticIsActive;
  app->isTestAd = config.isTestAd;
}

void BuildUnusedScene() { Engine::Runtime::Current().CreateObject("Empty"); }

}  // namespace Content::Scenes
