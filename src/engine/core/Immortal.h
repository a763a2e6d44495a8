// Process-wide objects that are never destroyed, so that other statics may still use them at exit.
#pragma once

namespace vellory {

/// The one `T` of the process, made on first use.
template <class T>
T& immortal()
{
    static T* const instance = new T;
    return *instance;
}

} // namespace vellory
