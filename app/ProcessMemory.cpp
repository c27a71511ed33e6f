#include "app/ProcessMemory.h"

#include <fstream>
#include <string>

namespace ProcessMemory {

long PeakResidentKb() {
  std::ifstream status("/proc/self/status");
  std::string key;
  while (status >> key) {
    if (key == "VmHWM:") {
      long kb = 0;
      status >> kb;
      return kb;
    }
    status.ignore(1 << 12, '\n');
  }
  return 0;
}

// Writing 5 to clear_refs sets the peak back to the memory resident now.
void RestartPeak() { std::ofstream("/proc/self/clear_refs") << "5"; }

}  // namespace ProcessMemory
