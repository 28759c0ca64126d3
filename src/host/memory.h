#pragma once

namespace quill {

/// Sets up the allocator for the whole process, before anything else runs. A rasterised picture is freed
/// once the driver has its copy; left to itself, the allocator would keep that memory for good. So a block
/// this large or larger goes back to the system when it is freed.
void returnLargeBlocks();

}  // namespace quill
