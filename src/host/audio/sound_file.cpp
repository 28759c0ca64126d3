/*
 * Maps a WAV file and accepts it only if its first 44 bytes equal the header computed from the
 * file's size. The samples are then read straight from the mapping, which lives as long as the
 * object.
 */
#include "host/audio/sound_file.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <array>
#include <cstring>
#include <stdexcept>

namespace quill {
namespace {

/// The start of a plain WAV file in the format that is played.
struct WavHeader {
  // Both sizes leave out what precedes them: a file of 1044 bytes has a `riffSize` of 1036 and a
  // `dataSize` of 1000. The file must be longer than the header, which the caller checks first.
  explicit WavHeader(std::size_t fileSize) : riffSize(fileSize - 8), dataSize(fileSize - sizeof(WavHeader)) {}

  std::array<char, 4> riff{'R', 'I', 'F', 'F'};
  std::uint32_t riffSize;
  std::array<char, 8> waveFormat{'W', 'A', 'V', 'E', 'f', 'm', 't', ' '};
  std::uint32_t formatSize = 16;
  std::uint16_t integerSamples = 1;
  std::uint16_t channels = kStereo;
  std::uint32_t rate = kSampleRate;
  std::uint32_t bytesPerSecond = kSampleRate * kStereo * 2;
  std::uint16_t bytesPerFrame = kStereo * 2;
  std::uint16_t bitsPerSample = 16;
  std::array<char, 4> data{'d', 'a', 't', 'a'};
  std::uint32_t dataSize;
};
static_assert(sizeof(WavHeader) == 44);

}  // namespace

SoundFile::SoundFile(const std::filesystem::path& path) {
  const int file = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (file < 0) throw std::runtime_error("The sound " + path.string() + " is missing.");
  const off_t size = lseek(file, 0, SEEK_END);
  size_ = size;
  // The comparison is signed, so a failed lseek, at -1, counts as too short.
  mapping_ =
      size > off_t{sizeof(WavHeader)} ? mmap(nullptr, size_, PROT_READ, MAP_PRIVATE, file, 0) : MAP_FAILED;
  // The mapping outlasts the descriptor.
  close(file);

  if (mapping_ != MAP_FAILED) {
    const WavHeader expected(size_);
    if (std::memcmp(mapping_, &expected, sizeof expected) == 0) return;
    // A constructor that throws gets no destructor call, so the mapping is undone here.
    munmap(mapping_, size_);
  }
  throw std::runtime_error("The sound " + path.string() + " is damaged.");
}

SoundFile::~SoundFile() { munmap(mapping_, size_); }

std::span<const std::int16_t> SoundFile::samples() const {
  return std::span(static_cast<const std::int16_t*>(mapping_), size_ / sizeof(std::int16_t))
      .subspan(sizeof(WavHeader) / sizeof(std::int16_t));
}

void SoundFile::prefetch() const { madvise(mapping_, size_, MADV_WILLNEED); }

// Nothing writes to the mapping, so a dropped page is simply read from the file again when next
// touched.
void SoundFile::release() const { madvise(mapping_, size_, MADV_DONTNEED); }

}  // namespace quill
