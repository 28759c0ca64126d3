/*
 * Owns a POSIX descriptor from construction to destruction; a failed call, other than the closing
 * one, throws an error that names the action and the path. Opening, reading, writing and flushing
 * start again when a signal interrupts them. Reads and writes go on from the descriptor's current
 * offset.
 */
#include "host/save/file_descriptor.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <system_error>

namespace quill {
namespace {

template <class Call>
auto retryInterrupted(Call call) {
  auto result = call();
  while (result < 0 && errno == EINTR) result = call();
  return result;
}

}  // namespace

FileDescriptor::FileDescriptor(std::filesystem::path path, int flags)
    : path_(std::move(path)),
      descriptor_(
          retryInterrupted([&] { return ::open(path_.c_str(), flags | O_CLOEXEC, S_IRUSR | S_IWUSR); })) {
  // Throwing here skips the destructor, so `close` is never given a negative descriptor.
  if (descriptor_ < 0) fail("open");
}

FileDescriptor::~FileDescriptor() { ::close(descriptor_); }

bool FileDescriptor::isRegularFile() const {
  struct stat status {};
  if (::fstat(descriptor_, &status) < 0) fail("inspect");
  return S_ISREG(status.st_mode);
}

std::string FileDescriptor::read(std::size_t limit) const {
  std::string bytes;
  std::array<char, 16384> block;
  // The limit is checked between blocks, so the result can be longer: with 20000, two full blocks
  // give 32768 bytes.
  while (bytes.size() < limit) {
    const ssize_t count = retryInterrupted([&] { return ::read(descriptor_, block.data(), block.size()); });
    if (count < 0) fail("read");
    if (count == 0) break;
    bytes.append(block.data(), std::size_t(count));
  }
  return bytes;
}

void FileDescriptor::write(std::string_view bytes) const {
  while (!bytes.empty()) {
    const ssize_t count = retryInterrupted([&] { return ::write(descriptor_, bytes.data(), bytes.size()); });
    if (count < 0) fail("write");
    bytes.remove_prefix(std::size_t(count));
  }
}

void FileDescriptor::flush() const {
  // EINVAL comes from file systems that have no way to flush a folder.
  if (retryInterrupted([&] { return ::fsync(descriptor_); }) < 0 && errno != EINVAL) fail("flush");
}

bool FileDescriptor::tryLock() const {
  if (::flock(descriptor_, LOCK_EX | LOCK_NB) == 0) return true;
  // EWOULDBLOCK means that the lock is held through another opening of the file.
  if (errno != EWOULDBLOCK) fail("lock");
  return false;
}

void FileDescriptor::fail(const char* action) const {
  // Saved first, since building the message may change `errno`.
  const int error = errno;
  throw std::system_error(error, std::generic_category(),
                          std::string("cannot ") + action + " " + path_.string());
}

}  // namespace quill
