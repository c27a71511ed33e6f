/*
 * Hands file changes to one writer thread through a merged waiting list. Submit merges into the
 * list and raises _writeRequested; Run takes the whole list, commits it, puts it back if that
 * failed, and then wakes whoever waits on _written.
 */
#include "engine/core/BackgroundWriter.h"

#include <algorithm>
#include <utility>

namespace Engine {
namespace {

using Entries = std::vector<FileJournal::Entry>;

// Newer contents replace the older ones of the same file in place; files the
// older change did not hold follow in their order.
void MergeNewer(Entries& older, Entries newer) {
  for (FileJournal::Entry& entry : newer) {
    const auto found = std::find_if(older.begin(), older.end(),
                                    [&entry](const FileJournal::Entry& held) { return held.fileName == entry.fileName; });
    if (found != older.end()) {
      found->content = std::move(entry.content);
    } else {
      older.push_back(std::move(entry));
    }
  }
}

}  // namespace

BackgroundWriter::BackgroundWriter(Commit commit) : _commit(std::move(commit)), _thread([this] { Run(); }) {}

BackgroundWriter::~BackgroundWriter() {
  {
    const std::lock_guard<std::mutex> lock(_mutex);
    _stopping = true;
  }
  _workOrStop.notify_one();
  _thread.join();
}

void BackgroundWriter::Submit(Entries entries) {
  {
    const std::lock_guard<std::mutex> lock(_mutex);
    MergeNewer(_waiting, std::move(entries));
    // With no new entries this goes on only if something is already waiting, such as a failed
    // change to be tried again.
    if (_waiting.empty()) return;
    _writeRequested = true;
  }
  _workOrStop.notify_one();
}

void BackgroundWriter::WaitForRoom() {
  std::unique_lock<std::mutex> lock(_mutex);
  _written.wait(lock, [this] { return !_writing || _waiting.empty(); });
}

void BackgroundWriter::WaitUntilIdle() {
  std::unique_lock<std::mutex> lock(_mutex);
  // Tests the request flag rather than _waiting, which a failed change can keep filled with no
  // write under way.
  _written.wait(lock, [this] { return !_writeRequested && !_writing; });
}

bool BackgroundWriter::HasFailedChanges() const {
  const std::lock_guard<std::mutex> lock(_mutex);
  return _failedWaiting;
}

std::vector<std::string> BackgroundWriter::TakeErrors() {
  const std::lock_guard<std::mutex> lock(_mutex);
  return std::exchange(_errors, {});
}

void BackgroundWriter::KeepForTheNextChange(Entries failed) {
  // What was submitted during the commit is newer and wins: failed A1, B1 and waiting B2 become
  // A1, B2. _writeRequested is left alone, so a failure by itself is not retried in a loop.
  MergeNewer(failed, std::move(_waiting));
  _waiting = std::move(failed);
  _failedWaiting = true;
}

void BackgroundWriter::Run() {
  std::unique_lock<std::mutex> lock(_mutex);
  while (true) {
    // A request is served before a stop, so a submission pending at destruction is still
    // committed.
    _workOrStop.wait(lock, [this] { return _writeRequested || _stopping; });
    if (!_writeRequested) return;  // stopping, with everything written
    _writeRequested = false;
    _writing = true;
    Entries change = std::exchange(_waiting, {});
    // Submit can fill the emptied list during the commit; _writing, set before unlocking, keeps
    // WaitUntilIdle from returning meanwhile.
    lock.unlock();
    std::string error;
    const bool written = _commit(change, error);
    lock.lock();
    _writing = false;
    if (written) {
      // The change took the whole list, earlier failed content included, so nothing failed is
      // left.
      _failedWaiting = false;
    } else {
      _errors.push_back(std::move(error));
      KeepForTheNextChange(std::move(change));
    }
    _written.notify_all();
  }
}

}  // namespace Engine
