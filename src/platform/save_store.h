#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <variant>

#include "platform/date_time.h"

namespace quill {

using SaveValue = std::variant<std::string, int, float, bool, DateTime>;
using SaveValues = std::map<std::string, SaveValue>;

/// The save file: typed values by key.
class SaveStore {
 public:
  /// Says whether a file holds everything that its reader needs.
  using WholeCheck = std::function<bool(const SaveValues&)>;

  virtual ~SaveStore() = default;

  /// The newest saved state that is undamaged and passes `isWhole`; nothing when there is none. A file that
  /// fails is set aside, never overwritten. One that cannot be opened at all is a `FatalError`.
  virtual std::optional<SaveValues> load(const WholeCheck& isWhole) = 0;

  /// Replaces these keys and keeps every other, all or nothing; they are on the disk when this returns.
  /// Throws when they cannot be written.
  virtual void commit(const SaveValues& changes) = 0;
};

}  // namespace quill
