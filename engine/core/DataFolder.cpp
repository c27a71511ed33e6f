#include "engine/core/DataFolder.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "engine/core/AtomicFile.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;

// A probe through the same writer every save uses: what it cannot write, no save could.
std::optional<std::string> CheckWritable(const fs::path& folder) {
  const std::string probe = (folder / ".mergesiege-write-check").string();
  std::string error;
  if (!AtomicFile::Write(probe, "", error)) return "new files cannot be written in it (" + error + ")";
  std::error_code ignored;
  fs::remove(probe, ignored);
  return std::nullopt;
}

std::optional<std::string> CheckKeptFile(const fs::path& folder, const std::string& name) {
  const fs::path file = folder / name;
  std::error_code error;
  const fs::file_status status = fs::status(file, error);
  if (!fs::exists(status)) return std::nullopt;  // made when first written
  if (fs::is_directory(status)) return "'" + name + "' in it is a folder, not a file";
  if (!fs::is_regular_file(status)) return "'" + name + "' in it is not a regular file";
  const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return "'" + name + "' in it cannot be read: " + std::strerror(errno);
  ::close(fd);
  return std::nullopt;
}

}  // namespace

std::optional<std::string> DataFolder::Prepare(const std::string& path, const std::vector<std::string>& keptFiles) {
  const fs::path folder(path);
  std::error_code error;
  fs::create_directories(folder, error);
  if (error) return error.message();  // a file in its place or on its path, a folder not ours...
  for (const std::string& name : keptFiles)
    if (auto problem = CheckKeptFile(folder, name)) return problem;
  return CheckWritable(folder);
}

}  // namespace Engine
