#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>

namespace quill {

/// The one format of everything that is played: 16-bit stereo at this rate.
constexpr int kSampleRate = 44100;
constexpr int kStereo = 2;

/// A sound as the build rendered it, mapped into memory. Opening even a long piece of music decodes and
/// copies nothing, and the system may drop what is not playing.
class SoundFile {
 public:
  /// A missing or damaged file, or one of another format, is a `std::runtime_error`.
  explicit SoundFile(const std::filesystem::path& path);
  ~SoundFile();
  SoundFile(const SoundFile&) = delete;
  SoundFile& operator=(const SoundFile&) = delete;

  /// Left and right in turn.
  std::span<const std::int16_t> samples() const;

  /// Has the file read in the background, so that playing it does not wait for the disk.
  void prefetch() const;
  /// Takes what has been played out of the game's memory. The system keeps it at hand while it has room.
  void release() const;

 private:
  void* mapping_ = nullptr;
  std::size_t size_ = 0;
};

}  // namespace quill
