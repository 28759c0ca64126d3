/*
 * Makes file operations really fail, by a limit on file size, a change of user or a small file
 * system mounted over a folder. Each class makes its change in the constructor and takes it back
 * in the destructor. The limit and the user apply to the whole process, so they also affect the
 * test's own file access meanwhile.
 */
#include "support/disk_faults.h"

#include <gtest/gtest.h>
#include <sys/mount.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fstream>
#include <sstream>

#include "support/temp_folder.h"

namespace quill::test {

std::string readBytes(const std::filesystem::path& file) {
  const std::ifstream in(file, std::ios::binary);
  EXPECT_TRUE(in.is_open()) << file;
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

void writeBytes(const std::filesystem::path& file, const std::string& bytes) {
  EXPECT_TRUE(std::ofstream(file, std::ios::binary) << bytes) << file;
}

// By default SIGXFSZ ends the process; ignored, it lets the write fail with an error instead.
FullDisk::FullDisk(rlim_t room) : handler_(std::signal(SIGXFSZ, SIG_IGN)) {
  getrlimit(RLIMIT_FSIZE, &limit_);
  // Only the soft limit is lowered, because an ordinary process could not raise the hard one
  // again.
  const rlimit small{room, limit_.rlim_max};
  EXPECT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
}

FullDisk::~FullDisk() {
  setrlimit(RLIMIT_FSIZE, &limit_);
  std::signal(SIGXFSZ, handler_);
}

OrdinaryUser::OrdinaryUser(const std::filesystem::path& folder) : wasRoot_(geteuid() == 0) {
  if (!wasRoot_) return;
  constexpr uid_t kNobody = 65534;
  // Ownership has to change while the process is still root. Below, lchown changes a symbolic link
  // itself and not its target.
  EXPECT_EQ(chown(folder.c_str(), kNobody, kNobody), 0);
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    EXPECT_EQ(lchown(entry.path().c_str(), kNobody, kNobody), 0) << entry.path();
  }
  // Only the effective user changes, which is what lets the destructor return to root.
  EXPECT_EQ(seteuid(kNobody), 0);
}

OrdinaryUser::~OrdinaryUser() {
  if (wasRoot_) {
    EXPECT_EQ(seteuid(0), 0);
  }
}

SmallDisk::SmallDisk(std::filesystem::path folder) : folder_(std::move(folder)), filler_(folder_ / "filler") {
  const TempFolder held;
  // The mount hides the folder's files, so they are copied aside first and then into the new file
  // system.
  std::filesystem::copy(folder_, held.path(), std::filesystem::copy_options::recursive);
  mounted_ = mount("tmpfs", folder_.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, "size=4m,mode=0700") == 0;
  if (!mounted_) return;
  std::filesystem::copy(held.path(), folder_, std::filesystem::copy_options::recursive);
}

SmallDisk::~SmallDisk() {
  // Whatever still has a file open on it keeps it until then.
  if (mounted_) {
    EXPECT_EQ(umount2(folder_.c_str(), MNT_DETACH), 0);
  }
}

void SmallDisk::fill() {
  std::ofstream filler(filler_, std::ios::binary);
  const std::string block(4096, 'x');
  while (filler.write(block.data(), block.size())) filler.flush();
}

void SmallDisk::makeRoom() { EXPECT_TRUE(std::filesystem::remove(filler_)); }

void SmallDisk::setReadOnly(bool readOnly) {
  // A remount replaces the flags, so those of the first mount are repeated to keep them.
  const unsigned long flags = MS_REMOUNT | MS_NOSUID | MS_NODEV | (readOnly ? MS_RDONLY : 0);
  EXPECT_EQ(mount(nullptr, folder_.c_str(), nullptr, flags, nullptr), 0) << std::strerror(errno);
}

}  // namespace quill::test
