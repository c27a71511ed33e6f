#pragma once
// While it lives, no file of this process may grow past a few bytes, as on a
// disk out of space or quota: a write that goes past fails half way. Root is
// bound by it too, unlike by file modes.
#include <sys/resource.h>

#include <csignal>

namespace Testing {

class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &_previous);
    const rlimit limit{bytes, _previous.rlim_max};
    setrlimit(RLIMIT_FSIZE, &limit);
    _previousSignal = std::signal(SIGXFSZ, SIG_IGN);  // a failed write, not a killed process
  }
  ~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &_previous);
    std::signal(SIGXFSZ, _previousSignal);
  }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

 private:
  rlimit _previous{};
  void (*_previousSignal)(int) = nullptr;
};

}  // namespace Testing
