/*
 * Compares two listings of the process's shared objects, one taken at construction and one when
 * pinning, so construct it before the driver loads and pin while the driver is still loaded.
 */
#include "engine/platform/DriverResidency.h"

#include <dlfcn.h>
#include <link.h>

namespace Engine::Platform {

DriverResidency::DriverResidency() : _loadedBefore(LoadedObjects()) {}

std::set<std::string> DriverResidency::LoadedObjects() {
  std::set<std::string> paths;
  dl_iterate_phdr(
      [](dl_phdr_info* info, size_t, void* found) {
        // The main program is listed with an empty name, leaving no path to reopen.
        if (info->dlpi_name != nullptr && info->dlpi_name[0] != '\0')
          static_cast<std::set<std::string>*>(found)->insert(info->dlpi_name);
        // Zero continues the walk; another value would end it here.
        return 0;
      },
      &paths);
  return paths;
}

void DriverResidency::KeepNewlyLoaded() const {
  for (const auto& path : LoadedObjects()) {
    // RTLD_NOLOAD only finds the object already mapped; RTLD_NODELETE makes it stay.
    if (!_loadedBefore.contains(path)) dlopen(path.c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
  }
}

}  // namespace Engine::Platform
