#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace quill {

/// An open file or folder. Every failure is a `std::system_error` that names it.
class FileDescriptor {
 public:
  /// `flags` as for open(2). A file that this creates can be read by the user alone.
  FileDescriptor(std::filesystem::path path, int flags);
  ~FileDescriptor();
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;

  /// Not a folder, a pipe or a device.
  bool isRegularFile() const;
  /// Reads to the end, or until at least `limit` bytes are read.
  std::string read(std::size_t limit) const;
  void write(std::string_view bytes) const;
  /// Returns once what was written, or a folder's names, are on the disk.
  void flush() const;
  /// Takes a lock that lasts until this closes, however the process ends. False when somebody else has it.
  bool tryLock() const;

 private:
  [[noreturn]] void fail(const char* action) const;

  std::filesystem::path path_;
  int descriptor_;
};

}  // namespace quill
