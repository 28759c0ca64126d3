#pragma once

#include <filesystem>
#include <vector>

#include "host/save/file_descriptor.h"
#include "host/save/save_cipher.h"
#include "platform/save_store.h"

namespace quill {

/// The encrypted save file in the user's folder. Whenever the process or the power dies, the next load finds
/// the state before the running commit or the one after it.
///
///     data1             the saved game
///     data1.previous    the one before, loaded when data1 is damaged or missing
///     data1.new         a commit on its way; never loaded
///     data1.damaged-N   a file that could not be read, kept for whoever wants to try
class SaveFile final : public SaveStore {
 public:
  /// Creates `folder` if need be and holds it against a second copy of the game, for which this is a
  /// `FatalError`.
  SaveFile(const std::filesystem::path& folder, std::string_view password);

  std::optional<SaveValues> load(const WholeCheck& isWhole) override;
  /// Writes nothing when nothing changes. A load has to come first.
  void commit(const SaveValues& changes) override;

  /// How often the file has been written.
  long writes() const { return writes_; }

 private:
  std::optional<SaveValues> readIfGood(const std::filesystem::path& file, const WholeCheck& isWhole);
  void setDamagedFilesAside();
  void write();

  std::filesystem::path current_;
  std::filesystem::path previous_;
  std::filesystem::path draft_;
  FileDescriptor folder_;
  SaveCipher cipher_;

  /// The saved state, so that a commit need not read it.
  SaveValues values_;
  bool loaded_ = false;
  /// Whether data1 is known to hold `values_`.
  bool inStep_ = false;
  /// Found damaged and not moved yet. Nothing is written while any is left.
  std::vector<std::filesystem::path> damaged_;
  long writes_ = 0;
};

}  // namespace quill
