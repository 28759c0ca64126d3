#pragma once

#include <sys/resource.h>

#include <filesystem>
#include <string>

namespace quill::test {

std::string readBytes(const std::filesystem::path& file);
void writeBytes(const std::filesystem::path& file, const std::string& bytes);

/// While this lives, a write fails once it has taken its file to `room` bytes.
class FullDisk {
 public:
  explicit FullDisk(rlim_t room = 16);
  ~FullDisk();
  FullDisk(const FullDisk&) = delete;
  FullDisk& operator=(const FullDisk&) = delete;

 private:
  rlimit limit_{};
  void (*handler_)(int);
};

/// While this lives, permissions count: a test run by root acts as an ordinary user who owns `folder` and
/// all it holds.
class OrdinaryUser {
 public:
  explicit OrdinaryUser(const std::filesystem::path& folder);
  ~OrdinaryUser();
  OrdinaryUser(const OrdinaryUser&) = delete;
  OrdinaryUser& operator=(const OrdinaryUser&) = delete;

 private:
  bool wasRoot_;
};

/// A small file system of its own over `folder`, holding what the folder held, while this lives. Mounting
/// it takes a right that a test may lack; then `mounted` is false and nothing changes.
class SmallDisk {
 public:
  explicit SmallDisk(std::filesystem::path folder);
  ~SmallDisk();
  SmallDisk(const SmallDisk&) = delete;
  SmallDisk& operator=(const SmallDisk&) = delete;

  bool mounted() const { return mounted_; }
  /// Takes all the room that is left, until `makeRoom`.
  void fill();
  void makeRoom();
  /// Not while a file on it is open for writing.
  void setReadOnly(bool readOnly);

 private:
  std::filesystem::path folder_;
  std::filesystem::path filler_;
  bool mounted_ = false;
};

}  // namespace quill::test
