#pragma once

namespace quill {

/// Sets up the allocator for the whole process, before anything else runs. A rasterised picture is freed
/// once the driver has its copy; left to itself, the allocator would keep that memory for good. So a block
/// this large or larger goes back to the system when it is freed.
void returnLargeBlocks();

/// Hands the pages that the allocator holds free back to the system, wherever they lie: those of small
/// blocks stay with it when they are freed, scattered among blocks that live on. About 0.1 ms a megabyte.
void handBackFreePages();

}  // namespace quill
