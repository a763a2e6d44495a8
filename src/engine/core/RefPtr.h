// Holds a counted object alive, and the functions that make one.
#pragma once

#include "engine/core/Ref.h"

#include <concepts>
#include <utility>

namespace vellory {

template <class T>
class RefPtr {
public:
    RefPtr() = default;
    RefPtr(T* object) : m_object(object)
    {
        if (m_object)
            static_cast<const Ref*>(m_object)->retain();
    }
    RefPtr(const RefPtr& other) : RefPtr(other.m_object) {}
    RefPtr(RefPtr&& other) noexcept : m_object(std::exchange(other.m_object, nullptr)) {}
    template <class U>
    requires std::convertible_to<U*, T*> RefPtr(const RefPtr<U>& other) : RefPtr(other.get()) {}
    ~RefPtr() { reset(); }

    RefPtr& operator=(RefPtr other) noexcept
    {
        std::swap(m_object, other.m_object);
        return *this;
    }

    void reset()
    {
        if (T* object = std::exchange(m_object, nullptr))
            static_cast<const Ref*>(object)->release();
    }

    T* get() const { return m_object; }
    T* operator->() const { return m_object; }
    T& operator*() const { return *m_object; }
    operator T*() const { return m_object; }

    /// Takes over the one count that a new object is born with.
    static RefPtr adopt(T* fresh)
    {
        RefPtr holder;
        holder.m_object = fresh;
        return holder;
    }

private:
    T* m_object = nullptr;
};

/// Holds objects fresh from a `create` factory until the end of the frame. Each thread has its own.
class AutoreleasePool {
public:
    static void add(RefPtr<const Ref> object);
    static void drain();
};

template <class T, class... Args>
RefPtr<T> makeRef(Args&&... args)
{
    return RefPtr<T>::adopt(new T(std::forward<Args>(args)...));
}

/// Keeps the object until the end of the frame, so that it can be handed on as a plain pointer.
template <class T>
T* autorelease(const RefPtr<T>& object)
{
    if (object)
        AutoreleasePool::add(object);
    return object.get();
}

/// The body of a `create` factory whose constructor does all the work.
template <class T, class... Args>
T* makeAutoreleased(Args&&... args)
{
    return autorelease(makeRef<T>(std::forward<Args>(args)...));
}

/// The body of a `create` factory that can fail: constructs, calls `init(args...)`, and gives null when that fails.
template <class T, class... Args>
T* makeInitialised(Args&&... args)
{
    const RefPtr<T> object = makeRef<T>();
    return object->init(std::forward<Args>(args)...) ? autorelease(object) : nullptr;
}

} // namespace vellory
