// Watches a counted object without holding it: reads as null once the object is gone. Main thread only.
#pragma once

#include "engine/core/RefPtr.h"

namespace vellory {

template <class T>
class WeakPtr {
public:
    WeakPtr() = default;
    WeakPtr(T* object) : m_object(object)
    {
        if (object)
            m_life = static_cast<const Ref*>(object)->watch();
    }
    WeakPtr(const RefPtr<T>& object) : WeakPtr(object.get()) {}

    void reset() { *this = {}; }
    T* get() const { return m_life.expired() ? nullptr : m_object; }
    RefPtr<T> lock() const { return get(); }
    T* operator->() const { return get(); }
    operator T*() const { return get(); }

private:
    T* m_object = nullptr;
    std::weak_ptr<const void> m_life;
};

} // namespace vellory
