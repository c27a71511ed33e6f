// The crash-safe writer against real files. The test binary stands in front
// of the C library's fsync so that a test can watch the writer's flushes and
// make one fail, as a full or failing disk would.
#include <dlfcn.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/AtomicFile.h"
#include "tests/support/EngineFixture.h"

namespace {

// Stands in for the real flush while it is set. The tests' lambdas capture their locals by
// reference, so TearDown empties it before another test can call into them.
std::function<int(int fd)> flushHook;

// RTLD_NEXT finds the next definition of fsync after this binary's own, which is the C library's.
// Calling fsync by name here would land in the replacement below and go round through the hook
// without end.
int RealFsync(int fd) {
  using Fsync = int (*)(int);
  static const auto real = reinterpret_cast<Fsync>(dlsym(RTLD_NEXT, "fsync"));
  return real(fd);
}

}  // namespace

// C linkage keeps the symbol's plain name, which is what lets this definition take the library's
// place for the whole test binary. With no hook set it only passes the call on.
extern "C" int fsync(int fd) { return flushHook ? flushHook(fd) : RealFsync(fd); }

namespace {

namespace fs = std::filesystem;
using Engine::AtomicFile;

// The kernel shows each open descriptor as a link to the path it was opened on, with symbolic
// links resolved. A link that cannot be read gives an empty string instead of an exception.
std::string PathOf(int fd) {
  std::error_code error;
  return fs::read_symlink("/proc/self/fd/" + std::to_string(fd), error).string();
}

bool IsFolder(int fd) {
  struct stat status {};
  return ::fstat(fd, &status) == 0 && S_ISDIR(status.st_mode);
}

// The iterator holds a descriptor of its own while it counts, so the number is one too high. That
// cancels out as long as two results of this function are compared.
size_t OpenDescriptors() {
  return static_cast<size_t>(std::distance(fs::directory_iterator("/proc/self/fd"), fs::directory_iterator()));
}

// The marker keeps a failed read apart from a file that is merely empty.
std::string Contents(const std::string& path) {
  std::string text;
  return AtomicFile::Read(path, text) ? text : "<unreadable>";
}

std::set<std::string> Entries(const std::string& folder) {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename().string());
  return names;
}

class AtomicFileTest : public ::testing::Test {
 protected:
  // No hook is set yet, so the old content goes through the real flush.
  void SetUp() override { WriteOrFail(target, "old"); }
  void TearDown() override { flushHook = nullptr; }

  static void WriteOrFail(const std::string& path, const std::string& content) {
    std::string error;
    ASSERT_TRUE(AtomicFile::Write(path, content, error)) << error;
  }

  Testing::TempFolder folder;
  // Must stay below folder, since members are initialised in the order of their declaration.
  const std::string target = folder.File("settings.json");
};

TEST_F(AtomicFileTest, AFailedFlushClosesItsFileRemovesItsTemporaryAndKeepsTheOldContent) {
  flushHook = [](int fd) {
    // Folder flushes go through, so the failure can only come from the temporary file's flush.
    if (IsFolder(fd)) return RealFsync(fd);
    errno = EIO;
    return -1;
  };
  const size_t openBefore = OpenDescriptors();
  for (int attempt = 0; attempt < 3; ++attempt) {
    std::string error;
    EXPECT_FALSE(AtomicFile::Write(target, "new", error));
    EXPECT_NE(error.find("cannot flush"), std::string::npos) << error;
  }
  // A descriptor left open by each attempt would make this three higher than before.
  EXPECT_EQ(OpenDescriptors(), openBefore);
  EXPECT_EQ(Entries(folder.Path()), std::set<std::string>{"settings.json"});
  EXPECT_EQ(Contents(target), "old");
}

TEST_F(AtomicFileTest, EachWriteFlushesATemporaryFileOfItsOwnBesideTheTarget) {
  std::vector<std::string> flushed;
  flushHook = [&flushed](int fd) {
    if (!IsFolder(fd)) flushed.push_back(PathOf(fd));
    return RealFsync(fd);
  };
  WriteOrFail(target, "first");
  WriteOrFail(target, "second");
  ASSERT_EQ(flushed.size(), 2u);
  EXPECT_NE(flushed[0], flushed[1]);
  for (const std::string& temporary : flushed) {
    EXPECT_EQ(fs::path(temporary).parent_path(), fs::canonical(folder.Path()));
    // Both sides are canonical because the recorded paths come from the kernel already resolved.
    // The dot makes the temporary's name an extension of the target's, such as
    // settings.json.something.
    EXPECT_TRUE(temporary.starts_with(fs::canonical(target).string() + ".")) << temporary;
  }
  EXPECT_EQ(Contents(target), "second");
  EXPECT_EQ(Entries(folder.Path()), std::set<std::string>{"settings.json"});
}

TEST_F(AtomicFileTest, WhatOthersLeftUnderATemporaryNameIsNeitherFollowedNorTaken) {
  // Another writer's half-written file, and a link aimed at a file the game must never touch.
  const std::string othersTemporary = target + ".tmp";
  std::ofstream(othersTemporary) << "another writer's data";
  const std::string victim = folder.File("victim");
  std::ofstream(victim) << "precious";
  // A writer that simply opened the target's name plus .tmp would follow this link and overwrite
  // the victim.
  fs::create_symlink(victim, folder.File("MergeData.dat.tmp"));

  WriteOrFail(target, "new");
  WriteOrFail(folder.File("MergeData.dat"), "board");
  EXPECT_EQ(Contents(target), "new");
  EXPECT_EQ(Contents(othersTemporary), "another writer's data");
  EXPECT_EQ(Contents(victim), "precious");
}

TEST_F(AtomicFileTest, TheFolderIsSyncedOnceTheNewContentIsInPlace) {
  std::vector<std::string> contentAtFolderSync;
  flushHook = [&](int fd) {
    // Reads the target at the very moment of the sync. A sync made before the replacement would
    // record "old" here, and a second sync would add another element.
    if (IsFolder(fd) && PathOf(fd) == fs::canonical(folder.Path()).string())
      contentAtFolderSync.push_back(Contents(target));
    return RealFsync(fd);
  };
  WriteOrFail(target, "new");
  EXPECT_EQ(contentAtFolderSync, std::vector<std::string>{"new"});
}

TEST_F(AtomicFileTest, AFolderSyncFailureIsReportedUnlessTheFileSystemCannotSyncFolders) {
  // EINVAL is how fsync says that a descriptor does not support syncing, so the write still counts
  // as done. EIO is a real failure and must be reported, though the new content has already taken
  // the old one's place by then.
  for (const int folderError : {EIO, EINVAL}) {
    SCOPED_TRACE(folderError == EIO ? "EIO" : "EINVAL");
    flushHook = [folderError](int fd) {
      if (!IsFolder(fd)) return RealFsync(fd);
      errno = folderError;
      return -1;
    };
    std::string error;
    EXPECT_EQ(AtomicFile::Write(target, "new", error), folderError == EINVAL) << error;
    EXPECT_EQ(Contents(target), "new") << "the content is in place either way";
  }
}

TEST_F(AtomicFileTest, AFolderReadsAsUnreadableInsteadOfThrowing) {
  fs::create_directory(folder.File("settings.folder"));
  std::string text = "unchanged";
  EXPECT_FALSE(AtomicFile::Read(folder.File("settings.folder"), text));
  // A failed read leaves the caller's string as it was, so a default put there beforehand
  // survives.
  EXPECT_EQ(text, "unchanged");
  std::vector<unsigned char> bytes;
  EXPECT_FALSE(AtomicFile::ReadBytes(folder.File("settings.folder"), bytes));
  EXPECT_FALSE(AtomicFile::Read(folder.File("absent"), text));
}

}  // namespace
