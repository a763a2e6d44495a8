// The base of every reference-counted object. Hold one with RefPtr, watch one with WeakPtr.
#pragma once

#include <atomic>
#include <memory>

namespace vellory {

class Ref {
public:
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;

    /// 1 means that a single holder is left, which is how the caches find what nobody uses.
    int getReferenceCount() const { return m_count.load(std::memory_order_acquire); }

    /// How many counted objects exist in the process.
    static int getLiveCount();

protected:
    Ref();
    virtual ~Ref();

private:
    template <class T>
    friend class RefPtr;
    template <class T>
    friend class WeakPtr;

    void retain() const { m_count.fetch_add(1, std::memory_order_relaxed); }
    void release() const;
    std::weak_ptr<const void> watch() const;

    mutable std::atomic<int> m_count{1};
    mutable std::shared_ptr<const void> m_life; // made for the first watcher
};

} // namespace vellory
