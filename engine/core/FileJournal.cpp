/*
 * Makes a change to several files survive an interruption by storing all the new contents in one
 * checksummed journal first. Commit encodes the entries, writes the journal, replaces the files
 * and removes the journal, each step running only if the one before succeeded. Recover takes the
 * other way in: it reads and decodes a journal left behind, then runs the same Apply and
 * RemoveJournal. Decode checks everything before Recover writes a file, so a journal is applied
 * from a full list of entries or not at all.
 */
#include "engine/core/FileJournal.h"

#include <fmt/format.h>

#include <cstdint>
#include <filesystem>

#include "engine/core/AtomicFile.h"
#include "engine/core/Debug.h"

namespace Engine {
namespace {

// The journal: a magic line, the number of entries, each entry as its name and
// its content (each with its length in front), and a checksum of all of that.
// Numbers are little-endian.
constexpr char Magic[] = "MSJOURNAL 1\n";
// Leaves out the string's closing zero, so 12 bytes are written and compared.
constexpr size_t MagicSize = sizeof Magic - 1;
constexpr size_t ChecksumSize = 8;

std::uint64_t Checksum(const char* data, size_t size) {
  // FNV-1a: enough to tell a journal cut short or scribbled over from a whole one.
  std::uint64_t hash = 14695981039346656037ull;
  for (size_t i = 0; i < size; ++i) {
    // Through unsigned char, since a plain char may be signed and a byte above 127 would then
    // spread ones over the upper bits.
    hash ^= static_cast<unsigned char>(data[i]);
    hash *= 1099511628211ull;
  }
  return hash;
}

void PutNumber(std::string& out, std::uint64_t value, int bytes) {
  // Lowest byte first: 300 in four bytes becomes 2C 01 00 00.
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

// Walks a stretch of the text, which must outlive it. A read that does not fit returns false and
// leaves the position alone, so `_at` never passes `_end` and the subtraction `_end - _at` cannot
// wrap.
class Reader {
 public:
  Reader(const std::string& text, size_t from, size_t end) : _text(text), _end(end), _at(from) {}
  bool Number(std::uint64_t& value, int bytes) {
    if (_end - _at < static_cast<size_t>(bytes)) return false;
    value = 0;
    for (int i = 0; i < bytes; ++i)
      value |= static_cast<std::uint64_t>(static_cast<unsigned char>(_text[_at + static_cast<size_t>(i)])) << (8 * i);
    _at += static_cast<size_t>(bytes);
    return true;
  }
  bool Text(std::string& value, std::uint64_t size) {
    // Compared with what is left rather than added to `_at`, because a size read from the journal
    // can be large enough to overflow the sum.
    if (_end - _at < size) return false;
    value.assign(_text, _at, static_cast<size_t>(size));
    _at += static_cast<size_t>(size);
    return true;
  }
  bool AtEnd() const { return _at == _end; }

 private:
  const std::string& _text;
  size_t _end;
  size_t _at;
};

// Only names inside the folder: a damaged journal must not write anywhere else.
bool IsPlainName(const std::string& name) {
  return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos &&
         name.find('\0') == std::string::npos;
}

// One entry named "a" holding "hi" takes 39 bytes: 12 of magic, 4 for the count, 4 + 1 for the
// name, 8 + 2 for the content and 8 of checksum.
std::string Encode(const std::vector<FileJournal::Entry>& entries) {
  std::string out(Magic, MagicSize);
  PutNumber(out, entries.size(), 4);
  for (const FileJournal::Entry& entry : entries) {
    PutNumber(out, entry.fileName.size(), 4);
    out += entry.fileName;
    PutNumber(out, entry.content.size(), 8);
    out += entry.content;
  }
  // The checksum is worked out before PutNumber appends to `out`, so it covers everything in front
  // of it and not itself.
  PutNumber(out, Checksum(out.data(), out.size()), static_cast<int>(ChecksumSize));
  return out;
}

std::optional<std::vector<FileJournal::Entry>> Decode(const std::string& text, std::string& problem) {
  // The size test also keeps the subtraction below from wrapping.
  if (text.size() < MagicSize + ChecksumSize || text.compare(0, MagicSize, Magic) != 0) {
    problem = "it does not start like a journal";
    return std::nullopt;
  }
  const size_t body = text.size() - ChecksumSize;
  std::uint64_t stored = 0;
  Reader(text, body, text.size()).Number(stored, static_cast<int>(ChecksumSize));
  // Compared before any count or length is read, so a journal cut short is turned away here.
  if (stored != Checksum(text.data(), body)) {
    problem = "it is incomplete or damaged";
    return std::nullopt;
  }
  Reader reader(text, MagicSize, body);
  std::uint64_t count = 0;
  std::vector<FileJournal::Entry> entries;
  bool whole = reader.Number(count, 4);
  // Ends at the first read that does not fit, so a count larger than the entries present cannot
  // keep it running.
  for (std::uint64_t i = 0; whole && i < count; ++i) {
    std::uint64_t nameSize = 0;
    std::uint64_t contentSize = 0;
    FileJournal::Entry entry;
    whole = reader.Number(nameSize, 4) && reader.Text(entry.fileName, nameSize) &&
            reader.Number(contentSize, 8) && reader.Text(entry.content, contentSize);
    if (whole && !IsPlainName(entry.fileName)) {
      problem = fmt::format("it names '{}', which is not a file of its folder", entry.fileName);
      return std::nullopt;
    }
    entries.push_back(std::move(entry));
  }
  // Bytes left over after the last entry are refused just like missing ones.
  if (!whole || !reader.AtEnd()) {
    problem = "its entries do not match its length";
    return std::nullopt;
  }
  return entries;
}

}  // namespace

FileJournal::FileJournal(std::string folder) : _folder(std::move(folder)) {}

bool FileJournal::Commit(const std::vector<Entry>& entries, std::string& error) const {
  // One file is replaced whole by AtomicFile alone; an empty list writes nothing and succeeds.
  if (entries.size() <= 1) return Apply(entries, error);
  // Once the journal is on disk the change is made: a failure after it is finished by Recover.
  return WriteJournal(entries, error) && Apply(entries, error) && RemoveJournal(error);
}

void FileJournal::Recover() const {
  if (!AtomicFile::Exists(JournalPath())) return;
  std::string problem;
  const auto entries = ReadJournal(problem);
  std::string error;
  if (!entries) {
    Debug::LogWarning(fmt::format("The unfinished save '{}' was discarded ({}); the files keep their last whole save",
                                  JournalPath(), problem));
    if (!RemoveJournal(error)) Debug::LogError(error);
    return;
  }
  // The journal is kept on failure. It holds whole contents, so the next attempt can start again
  // from the first entry, writing files already replaced a second time with the same result.
  if (!Apply(*entries, error)) {
    Debug::LogError(fmt::format(
        "The interrupted save '{}' could not be finished ({}); it is tried again at the next start", JournalPath(),
        error));
    return;
  }
  if (!RemoveJournal(error)) Debug::LogError(error);
  std::string names;
  for (const Entry& entry : *entries) names += (names.empty() ? "" : ", ") + entry.fileName;
  Debug::Log(fmt::format("An interrupted save was finished: {}", names));
}

bool FileJournal::WriteJournal(const std::vector<Entry>& entries, std::string& error) const {
  return AtomicFile::Write(JournalPath(), Encode(entries), error);
}

std::optional<std::vector<FileJournal::Entry>> FileJournal::ReadJournal(std::string& problem) const {
  std::string text;
  if (!AtomicFile::Read(JournalPath(), text)) {
    problem = "it cannot be read";
    return std::nullopt;
  }
  return Decode(text, problem);
}

// Stops at the first failure: if the second of three entries fails, the first file is already new
// and the third has not been tried.
bool FileJournal::Apply(const std::vector<Entry>& entries, std::string& error) const {
  for (const Entry& entry : entries)
    if (!AtomicFile::Write(_folder + "/" + entry.fileName, entry.content, error)) return false;
  return true;
}

bool FileJournal::RemoveJournal(std::string& error) const {
  std::error_code failure;
  // A journal that is already gone sets no error, so removing it again counts as success.
  std::filesystem::remove(JournalPath(), failure);
  if (!failure) return true;
  error = fmt::format("cannot remove '{}': {}", JournalPath(), failure.message());
  return false;
}

}  // namespace Engine
