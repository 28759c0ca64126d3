#include "host/save/save_file.h"

#include <fcntl.h>
#include <fmt/core.h>

#include <system_error>
#include <utility>

#include "host/save/save_encoding.h"
#include "platform/log.h"

namespace quill {
namespace {

namespace fs = std::filesystem;

/// Some fifty times a real save. A longer file is not ours, and is not read to its end.
constexpr std::size_t kReadLimit = 1 << 20;

FileDescriptor openFolder(const fs::path& folder) {
  try {
    fs::create_directories(folder);
    return {folder, O_RDONLY | O_DIRECTORY};
  } catch (const std::system_error& error) {
    throw FatalError(fmt::format("The folder for the saved game cannot be opened ({}).", error.what()));
  }
}

[[noreturn]] void failToOpen(std::string_view why) {
  throw FatalError(fmt::format("Your saved game cannot be opened and has been left as it is ({}).", why));
}

/// Nothing when there is no such file.
std::optional<std::string> readFile(const fs::path& file) {
  try {
    // Without waiting, since a pipe in the file's place would wait for a writer for ever.
    const FileDescriptor opened(file, O_RDONLY | O_NONBLOCK);
    if (!opened.isRegularFile()) failToOpen(file.string() + " is not a file");
    return opened.read(kReadLimit);
  } catch (const std::system_error& error) {
    if (error.code() == std::errc::no_such_file_or_directory) return std::nullopt;
    failToOpen(error.what());
  }
}

fs::path unusedNameForDamaged(const fs::path& file) {
  for (int number = 1;; ++number) {
    fs::path name = fmt::format("{}.damaged-{}", file.string(), number);
    if (!fs::exists(name)) return name;
  }
}

/// Changes values, and puts them back as they were unless told to keep them.
class Edit {
 public:
  Edit(SaveValues& values, const SaveValues& changes) : values_(values) {
    for (const auto& [key, value] : changes) {
      const auto [entry, added] = values.try_emplace(key, value);
      if (added) {
        undo_.push_back({entry, std::nullopt});
      } else if (entry->second != value) {
        undo_.push_back({entry, std::exchange(entry->second, value)});
      }
    }
  }
  ~Edit() {
    for (Undo& undo : undo_) {
      if (undo.before) {
        undo.entry->second = std::move(*undo.before);
      } else {
        values_.erase(undo.entry);
      }
    }
  }
  Edit(const Edit&) = delete;
  Edit& operator=(const Edit&) = delete;

  bool changedAnything() const { return !undo_.empty(); }
  void keep() { undo_.clear(); }

 private:
  struct Undo {
    SaveValues::iterator entry;
    std::optional<SaveValue> before;
  };

  SaveValues& values_;
  std::vector<Undo> undo_;
};

}  // namespace

SaveFile::SaveFile(const fs::path& folder, std::string_view password)
    : current_(folder / "data1"),
      previous_(folder / "data1.previous"),
      draft_(folder / "data1.new"),
      folder_(openFolder(folder)),
      cipher_(password) {
  // The lock is on the folder itself, which works in a read-only one and leaves nothing behind.
  try {
    if (!folder_.tryLock()) throw FatalError("Quill Gems is already running. Close the other copy first.");
  } catch (const std::system_error& error) {
    // Some network file systems have no such locks. That is no reason not to play.
    logError(error.what());
  }
}

std::optional<SaveValues> SaveFile::load(const WholeCheck& isWhole) {
  damaged_.clear();
  std::optional<SaveValues> found = readIfGood(current_, isWhole);
  inStep_ = found.has_value();
  if (!found) found = readIfGood(previous_, isWhole);
  if (found) values_ = *found;
  loaded_ = true;

  try {
    setDamagedFilesAside();
    if (found && !inStep_) {
      logInfo(fmt::format("going on from {}", previous_.string()));
      write();
    }
  } catch (const std::system_error& error) {
    // The next commit tries again.
    logError(error.what());
  }
  return found;
}

void SaveFile::commit(const SaveValues& changes) {
  if (!loaded_) throw std::logic_error("a commit before the first load would drop the saved keys");
  Edit edit(values_, changes);
  if (inStep_ && !edit.changedAnything()) return;
  write();
  edit.keep();
}

std::optional<SaveValues> SaveFile::readIfGood(const fs::path& file, const WholeCheck& isWhole) {
  const std::optional<std::string> sealed = readFile(file);
  if (!sealed) return std::nullopt;
  if (const std::optional<std::string> plain = cipher_.open(*sealed)) {
    std::optional<SaveValues> values = decodeSaveValues(*plain);
    if (values && isWhole(*values)) return values;
  }
  damaged_.push_back(file);
  return std::nullopt;
}

void SaveFile::setDamagedFilesAside() {
  while (!damaged_.empty()) {
    const fs::path& file = damaged_.back();
    if (fs::exists(file)) {
      const fs::path aside = unusedNameForDamaged(file);
      fs::rename(file, aside);
      logError(fmt::format("{} is damaged and has been set aside as {}", file.string(), aside.string()));
    }
    damaged_.pop_back();
  }
}

void SaveFile::write() {
  setDamagedFilesAside();
  try {
    // Whatever lies in its place goes first: a pipe would wait for a reader, and through a link the game
    // would be saved into somebody else's file.
    fs::remove(draft_);
    const FileDescriptor draft(draft_, O_WRONLY | O_CREAT | O_EXCL);
    draft.write(cipher_.seal(encodeSaveValues(values_)));
    draft.flush();
  } catch (const std::system_error&) {
    std::error_code ignored;
    fs::remove(draft_, ignored);
    throw;
  }

  // Between the two renames there is no data1, and a load takes the previous file: the state before.
  inStep_ = false;
  if (fs::exists(current_)) fs::rename(current_, previous_);
  fs::rename(draft_, current_);
  folder_.flush();
  inStep_ = true;
  ++writes_;
}

}  // namespace quill
