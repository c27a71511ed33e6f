#pragma once
// Replaces several files of one folder as one change. The new contents are
// first written, flushed, into a journal beside them; only then are the files
// replaced one by one, and the journal is removed after the last. A process
// killed at any moment leaves no journal, a whole one (which Recover, run
// before anything reads the files, finishes, however many files had been
// replaced) or one cut short (discarded: none of its files was touched yet).
#include <optional>
#include <string>
#include <vector>

namespace Engine {

class FileJournal {
 public:
  static constexpr const char* FileName = "progress.journal";

  struct Entry {
    std::string fileName;  // a plain name inside the folder
    std::string content;
  };

  explicit FileJournal(std::string folder);

  // Writes every entry as one change; a single entry needs no journal. False,
  // with `error`, when something could not be written: the files then hold the
  // old contents, or the journal stays behind for Recover to finish.
  bool Commit(const std::vector<Entry>& entries, std::string& error) const;

  // Finishes a change that a kill interrupted, and discards (with a warning) a
  // journal that is incomplete or damaged. Run it before reading the files.
  void Recover() const;

  // The steps of Commit, for recovery and for tests that stop between them.
  bool WriteJournal(const std::vector<Entry>& entries, std::string& error) const;
  std::optional<std::vector<Entry>> ReadJournal(std::string& problem) const;
  bool Apply(const std::vector<Entry>& entries, std::string& error) const;
  bool RemoveJournal(std::string& error) const;

  std::string JournalPath() const { return _folder + "/" + FileName; }

 private:
  std::string _folder;
};

}  // namespace Engine
