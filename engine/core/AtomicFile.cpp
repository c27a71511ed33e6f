#include "engine/core/AtomicFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <system_error>

namespace Engine {
namespace {

// Owns an open descriptor, so that no way out of a write leaves it open.
class FileDescriptor {
 public:
  explicit FileDescriptor(int fd) : _fd(fd) {}
  ~FileDescriptor() { Close(); }
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;

  bool IsOpen() const { return _fd >= 0; }
  int Get() const { return _fd; }
  // The result of close(2); a delayed write error may only show here.
  bool Close() {
    if (_fd < 0) return true;
    const int fd = _fd;
    _fd = -1;
    return ::close(fd) == 0;
  }

 private:
  int _fd;
};

// Through the error category rather than strerror: the background writer
// describes its failures on a thread of its own.
std::string Describe(const std::string& what, const std::string& path) {
  return what + " '" + path + "': " + std::generic_category().message(errno);
}

bool WriteAll(const FileDescriptor& file, const std::string& content) {
  size_t written = 0;
  while (written < content.size()) {
    const ssize_t n = ::write(file.Get(), content.data() + written, content.size() - written);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return false;
    written += static_cast<size_t>(n);
  }
  return true;
}

// Each write gets a name of its own: two writers of one file (two processes,
// or a crashed run's leftover) never share, truncate or rename each other's
// temporary file.
std::string NextTemporaryPath(const std::string& path) {
  static std::atomic<unsigned long> writes{0};
  return path + "." + std::to_string(::getpid()) + "-" + std::to_string(++writes) + ".tmp";
}

// Created exclusively and never through a symbolic link, so a file or link
// planted under the temporary name is neither followed nor overwritten.
FileDescriptor CreateTemporary(const std::string& path, std::string& temporary) {
  constexpr int Attempts = 8;
  for (int attempt = 0; attempt < Attempts; ++attempt) {
    temporary = NextTemporaryPath(path);
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd >= 0 || errno != EEXIST) return FileDescriptor(fd);
  }
  return FileDescriptor(-1);
}

// The rename is only durable once the folder's entry is on disk too. A file
// system that cannot sync folders (EINVAL) is taken as it is: every write
// would fail otherwise.
bool SyncFolder(const std::filesystem::path& folder) {
  FileDescriptor directory(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!directory.IsOpen()) return false;
  if (::fsync(directory.Get()) != 0 && errno != EINVAL) return false;
  return directory.Close();
}

}  // namespace

bool AtomicFile::Read(const std::string& path, std::string& content) {
  FileDescriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
  if (!file.IsOpen()) return false;
  std::string text;
  char buffer[1 << 16];
  while (true) {
    const ssize_t n = ::read(file.Get(), buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return false;  // a folder, or a read error
    if (n == 0) break;
    text.append(buffer, static_cast<size_t>(n));
  }
  content = std::move(text);
  return true;
}

bool AtomicFile::ReadBytes(const std::string& path, std::vector<unsigned char>& content) {
  std::string text;
  if (!Read(path, text)) return false;
  content.assign(text.begin(), text.end());
  return true;
}

bool AtomicFile::WriteBytes(const std::string& path, const std::vector<unsigned char>& content, std::string& error) {
  return Write(path, std::string(content.begin(), content.end()), error);
}

bool AtomicFile::Write(const std::string& path, const std::string& content, std::string& error) {
  const std::filesystem::path target(path);
  const std::filesystem::path folder = target.has_parent_path() ? target.parent_path() : ".";
  std::error_code ignored;
  std::filesystem::create_directories(folder, ignored);

  std::string temporary;
  FileDescriptor file = CreateTemporary(path, temporary);
  if (!file.IsOpen()) {
    error = Describe("cannot create", temporary);
    return false;
  }
  auto fail = [&](const std::string& what, const std::string& subject) {
    error = Describe(what, subject);
    file.Close();
    ::unlink(temporary.c_str());
    return false;
  };
  if (!WriteAll(file, content)) return fail("cannot write", temporary);
  if (::fsync(file.Get()) != 0) return fail("cannot flush", temporary);
  if (!file.Close()) return fail("cannot close", temporary);
  if (std::rename(temporary.c_str(), path.c_str()) != 0) return fail("cannot replace", path);
  if (!SyncFolder(folder)) {
    error = Describe("replaced the file but cannot sync its folder", folder.string());
    return false;
  }
  return true;
}

bool AtomicFile::Rename(const std::string& from, const std::string& to) {
  return std::rename(from.c_str(), to.c_str()) == 0;
}

bool AtomicFile::Exists(const std::string& path) {
  std::error_code ec;
  return std::filesystem::exists(path, ec);
}

}  // namespace Engine
