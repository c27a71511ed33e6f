/*
 * Plays many bot runs as child processes and gathers their results into one report. RunBalance
 * prepares a folder and seed for each run, PlayAll keeps as many children going as there are
 * cores, and Start launches one of them with its output sent to files. The processes share no
 * memory with this one: results come back only through each run's levels.jsonl and exit code,
 * which are read after PlayAll has returned.
 */
#include "app/BalanceRun.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fmt/format.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include "app/BalanceCharts.h"
#include "app/BalanceReport.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

struct Run {
  fs::path folder;
  std::uint64_t seed;
  pid_t process = -1;
  // Stays -1 for a run that never started or was not waited for, so it counts as failed.
  int exitCode = -1;
};

// This executable again, as `autoplay --json`, its output and log in the run's folder.
pid_t Start(const Run& run, int levels) {
  // The kernel's link to the running binary, so the children are this same program however it was
  // called.
  const std::string self = fs::read_symlink("/proc/self/exe").string();
  std::vector<std::string> words{self,
                                 "autoplay",
                                 "--levels",
                                 std::to_string(levels),
                                 "--json",
                                 "--data-dir",
                                 (run.folder / "data").string(),
                                 "--seed",
                                 std::to_string(run.seed)};
  // posix_spawn takes a null-ended array of mutable pointers. They point into `words`, which must
  // not be changed between here and the spawn.
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t files;
  // These opens take place in the child, so this process keeps its own input and output.
  posix_spawn_file_actions_init(&files);
  posix_spawn_file_actions_addopen(&files, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, (run.folder / "levels.jsonl").c_str(),
                                   O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_addopen(&files, STDERR_FILENO, (run.folder / "autoplay.log").c_str(),
                                   O_WRONLY | O_CREAT | O_TRUNC, 0644);
  pid_t process = -1;
  // posix_spawn returns its error number directly, and `process` is meaningful only when that is
  // 0.
  const int error = posix_spawn(&process, self.c_str(), &files, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&files);
  return error == 0 ? process : -1;
}

// At most one run a core at a time; whichever run ends first lets the next one start.
void PlayAll(std::vector<Run>& runs, int levels) {
  // hardware_concurrency may answer 0 when it does not know; without the minimum of 1 nothing
  // would start and the loop would not end.
  const size_t parallel = std::max(1u, std::thread::hardware_concurrency());
  size_t next = 0;
  size_t going = 0;
  while (next < runs.size() || going > 0) {
    while (next < runs.size() && going < parallel) {
      Run& run = runs[next++];
      run.process = Start(run, levels);
      // A failed start takes no slot, so the inner loop goes straight on to the next run.
      if (run.process > 0) ++going;
    }
    // Reached with nothing going only when the last starts failed; waiting would then find no
    // child, and the outer condition ends the loop.
    if (going == 0) continue;
    int status = 0;
    const pid_t ended = waitpid(-1, &status, 0);
    if (ended < 0) {
      // A signal can interrupt the wait without any child having ended, so it is tried again.
      // Other errors give up, and the runs still open keep -1.
      if (errno == EINTR) continue;
      return;
    }
    for (Run& run : runs)
      if (run.process == ended) {
        // A child ended by a signal has no exit code of its own and is recorded as -1.
        run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        --going;
      }
  }
}

}  // namespace

int RunBalance(const GameOptions& options, std::ostream& out, std::ostream& err) {
  const fs::path report(options.balance.out);
  std::vector<Run> runs;
  std::error_code error;
  for (int i = 0; i < options.balance.runs; ++i) {
    const fs::path folder = report / "runs" / fmt::format("run-{:02}", i + 1);
    // Clears the results of an earlier report. If the old folder could not be removed,
    // create_directories returns false because it made nothing, and the command stops instead of
    // mixing old and new data.
    fs::remove_all(folder, error);
    if (!fs::create_directories(folder, error)) {
      err << fmt::format("mergesiege: cannot make the run folder '{}': {}\n", folder.string(), error.message());
      return 1;
    }
    // Consecutive seeds: `--seed 100` with 3 runs gives 100, 101 and 102, so one run can be
    // repeated by itself.
    runs.push_back({folder, options.seed + static_cast<std::uint64_t>(i)});
  }
  out << fmt::format("balance: {} runs of {} levels into {}\n", runs.size(), options.balance.levels, report.string());
  out.flush();
  PlayAll(runs, options.balance.levels);

  BalanceReport figures;
  int failed = 0;
  for (const Run& run : runs) {
    // Failed runs are read too, so the levels they finished count in the figures; a file that is
    // not there adds an empty run.
    std::ifstream levels(run.folder / "levels.jsonl");
    figures.AddRun(levels);
    if (run.exitCode != 0) {
      ++failed;
      err << fmt::format("balance: the run in {} ended with exit code {} (see its autoplay.log)\n", run.folder.string(),
                         run.exitCode);
    }
  }
  const fs::path csv = report / "levels.csv";
  std::ofstream csvFile(csv, std::ios::trunc);
  figures.WriteCsv(csvFile);
  // Forces the rows out now, so that a failed open or a full disk is noticed before success is
  // reported.
  if (!csvFile.flush()) {
    err << "mergesiege: cannot write " << csv.string() << '\n';
    return 1;
  }
  out << "balance: wrote " << csv.string() << '\n';
  try {
    for (const std::string& chart : WriteBalanceCharts(figures.Levels(), report.string()))
      out << "balance: drew " << chart << '\n';
  } catch (const std::exception& problem) {
    err << "mergesiege: " << problem.what() << '\n';
    return 1;
  }
  // The report may be complete and the result still 1, when at least one run ended badly.
  return failed == 0 ? 0 : 1;
}
