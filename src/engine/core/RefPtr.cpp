#include "engine/core/RefPtr.h"

#include <vector>

namespace vellory {

namespace {
thread_local std::vector<RefPtr<const Ref>> s_pool;
}

void AutoreleasePool::add(RefPtr<const Ref> object)
{
    s_pool.push_back(std::move(object));
}

void AutoreleasePool::drain()
{
    // One at a time, because a destructor may add to the pool.
    while (!s_pool.empty()) {
        const RefPtr<const Ref> last = std::move(s_pool.back());
        s_pool.pop_back();
    }
}

} // namespace vellory
