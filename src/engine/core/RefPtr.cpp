#include "engine/core/RefPtr.h"

#include <vector>

namespace vellory {

namespace {
using Pool = std::vector<RefPtr<const Ref>>;

// A plain pointer, because a thread's own objects are destroyed before the statics that may still drain the pool.
thread_local Pool* s_pool = nullptr;
} // namespace

void AutoreleasePool::add(RefPtr<const Ref> object)
{
    if (!s_pool)
        s_pool = new Pool;
    s_pool->push_back(std::move(object));
}

void AutoreleasePool::drain()
{
    // A destructor may start a new pool.
    while (s_pool)
        delete std::exchange(s_pool, nullptr);
}

} // namespace vellory
