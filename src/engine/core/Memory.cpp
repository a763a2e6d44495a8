#include "engine/core/Memory.h"

#include <cstdlib> // says which C library this is

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace vellory::Memory {

namespace {
constexpr int kLargeBufferBytes = 1 << 20;
// The heap's own default, which it would otherwise raise along with the threshold above.
constexpr int kTrimmedTopBytes = 128 << 10;
} // namespace

// Left alone, the heap raises its threshold for such buffers each time one is freed, and soon keeps them all: a
// scene change could leave a hundred megabytes resident that nothing uses.
void returnLargeBuffersAtOnce()
{
#if defined(__GLIBC__)
    mallopt(M_MMAP_THRESHOLD, kLargeBufferBytes);
    mallopt(M_TRIM_THRESHOLD, kTrimmedTopBytes);
#endif
}

} // namespace vellory::Memory
