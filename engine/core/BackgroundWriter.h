#pragma once
// Writes the files of one folder on a thread of its own, so that a frame never
// waits for the disk. Each submission is a set of files that must reach the
// disk as of one moment, and submissions are written in their order. Those
// still waiting when the thread comes to them are written as one change that
// holds each file's newest content: the state of the latest of them. A change
// that failed waits and goes with the next one, so files submitted together
// are never written apart. Destroying the writer writes what is still waiting.
// A caller that must not run far ahead of the disk (the player's actions, so
// that a kill or a power cut loses at most the last of them) waits for room
// first: then no more than one change waits behind the one being written.
//
// Everything the two threads share is behind one lock; the commit itself runs
// outside it, on the writer's thread only.
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/FileJournal.h"

namespace Engine {

class BackgroundWriter {
 public:
  // Writes one change; false, with `error`, when it could not (FileJournal::Commit).
  using Commit = std::function<bool(const std::vector<FileJournal::Entry>& entries, std::string& error)>;

  explicit BackgroundWriter(Commit commit);
  ~BackgroundWriter();
  BackgroundWriter(const BackgroundWriter&) = delete;
  BackgroundWriter& operator=(const BackgroundWriter&) = delete;

  // Queues files to be written together; with none, tries again a change that failed.
  void Submit(std::vector<FileJournal::Entry> entries);
  // Blocks while a change is being written and another already waits behind it.
  void WaitForRoom();
  // Blocks until everything submitted has been written or has failed.
  void WaitUntilIdle();
  // True while the content of a change that failed waits for the next one.
  bool HasFailedChanges() const;
  // The errors of the changes that failed since the last call, oldest first.
  std::vector<std::string> TakeErrors();

 private:
  void Run();
  // Puts back what a failed change held, behind anything newer of the same files.
  void KeepForTheNextChange(std::vector<FileJournal::Entry> failed);

  Commit _commit;
  mutable std::mutex _mutex;
  std::condition_variable _workOrStop;
  std::condition_variable _written;  // a change was written, or failed
  std::vector<FileJournal::Entry> _waiting;  // one entry per file, its newest content
  bool _writeRequested = false;
  bool _writing = false;
  bool _failedWaiting = false;
  bool _stopping = false;
  std::vector<std::string> _errors;
  std::thread _thread;  // last: it starts once everything it uses is made
};

}  // namespace Engine
