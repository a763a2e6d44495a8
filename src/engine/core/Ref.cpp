#include "engine/core/Ref.h"

namespace vellory {

namespace {
std::atomic<int> s_liveCount{0};
}

Ref::Ref()
{
    s_liveCount.fetch_add(1, std::memory_order_relaxed);
}

Ref::~Ref()
{
    s_liveCount.fetch_sub(1, std::memory_order_relaxed);
}

int Ref::getLiveCount()
{
    return s_liveCount.load(std::memory_order_relaxed);
}

void Ref::release() const
{
    if (m_count.fetch_sub(1, std::memory_order_acq_rel) != 1)
        return;
    // Watchers must not see a half-destroyed object, and a destructor that briefly holds it must not delete it again.
    m_life.reset();
    m_count.store(1, std::memory_order_relaxed);
    delete this;
}

std::weak_ptr<const void> Ref::watch() const
{
    if (!m_life)
        m_life = std::make_shared<char>();
    return m_life;
}

} // namespace vellory
