/*
 * Tunes glibc's malloc so that freed memory goes back to the system.
 */
#include "host/memory.h"

#include <malloc.h>

namespace quill {

void returnLargeBlocks() {
  constexpr int kSmallestReturned = 96 << 10;
  mallopt(M_MMAP_THRESHOLD, kSmallestReturned);
}

void handBackFreePages() { malloc_trim(0); }

}  // namespace quill
