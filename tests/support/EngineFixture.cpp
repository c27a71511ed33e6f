/*
 * Gives each fixture a data folder of its own and builds runtimes over it, filling in the paths a
 * config leaves empty.
 */
#include "tests/support/EngineFixture.h"

#include <atomic>
#include <unistd.h>

namespace Testing {

TempFolder::TempFolder() {
  // The process id keeps parallel test processes apart, the counter the folders within one.
  static std::atomic<int> counter{0};
  const auto base = std::filesystem::temp_directory_path() /
                    ("mergesiege-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
  std::filesystem::remove_all(base);
  std::filesystem::create_directories(base);
  _path = base.string();
}

TempFolder::~TempFolder() {
  // With an error code remove_all reports a failure instead of throwing out of the destructor.
  std::error_code ec;
  std::filesystem::remove_all(_path, ec);
}

void EngineFixture::MakeRuntime(Engine::RuntimeConfig config) {
  // The old runtime is gone before the next one opens the same folder.
  runtime.reset();
  if (config.persistentDataPath.empty()) config.persistentDataPath = data.Path();
  if (config.assetPath.empty()) config.assetPath = MERGESIEGE_ASSET_DIR;
  runtime = std::make_unique<Engine::Runtime>(config);
}

}  // namespace Testing
