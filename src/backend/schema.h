#pragma once

#include <cstdint>

namespace quill::backend {

class Connection;

/// The table `score_bands` counts the records in each stretch of this many points. It is part of the
/// stored format.
inline constexpr std::int32_t kBandWidth = 1024;

/// Creates the tables in an empty database. Any number of servers may do so at once.
void ensureSchema(Connection& connection);

}  // namespace quill::backend
