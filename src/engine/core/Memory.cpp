#include "engine/core/Memory.h"

#include <cstdlib> // says which C library this is

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace vellory::Memory {

// Pictures are read on workers and dropped on the main thread. With a heap of its own, each worker would keep the
// largest set of picture buffers it ever held, and a scene change could leave a hundred megabytes resident that
// nothing uses. The workers make few allocations, so sharing costs them nothing that shows.
void useOneHeapForAllThreads()
{
#if defined(__GLIBC__)
    mallopt(M_ARENA_MAX, 1);
#endif
}

} // namespace vellory::Memory
