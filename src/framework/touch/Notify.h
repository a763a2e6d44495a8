// Calls a stored callback through a copy, so that the callback may replace itself or destroy its holder.
#pragma once

#include <functional>

namespace vellory {

template <class... Params, class... Args>
void notify(std::function<void(Params...)> callback, Args&&... args)
{
    if (callback)
        callback(std::forward<Args>(args)...);
}

/// The same for a question, to which no callback at all answers yes.
template <class... Params, class... Args>
bool consult(std::function<bool(Params...)> test, Args&&... args)
{
    return !test || test(std::forward<Args>(args)...);
}

} // namespace vellory
