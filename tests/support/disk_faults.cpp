#include "support/disk_faults.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <sstream>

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

FullDisk::FullDisk(rlim_t room) : handler_(std::signal(SIGXFSZ, SIG_IGN)) {
  getrlimit(RLIMIT_FSIZE, &limit_);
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
  EXPECT_EQ(chown(folder.c_str(), kNobody, kNobody), 0);
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    EXPECT_EQ(lchown(entry.path().c_str(), kNobody, kNobody), 0) << entry.path();
  }
  EXPECT_EQ(seteuid(kNobody), 0);
}

OrdinaryUser::~OrdinaryUser() {
  if (wasRoot_) {
    EXPECT_EQ(seteuid(0), 0);
  }
}

}  // namespace quill::test
