// The program that the game runs inside: it owns advertising, sharing, message boxes and the facts of the device.
#pragma once

#include "framework/host/HostAction.h"

#include <string>
#include <string_view>

namespace vellory {

/// Every call comes on the main thread. Results go back, on that thread, through `HostBridge::onHostResult`.
class Host {
public:
    virtual ~Host() = default;

    virtual void perform(HostAction action, std::string_view text) = 0;
    virtual std::string answer(HostAction action, std::string_view text) = 0;
    /// A request whose answer arrives later as a result.
    virtual void request(HostAction action, int tag, std::string_view text) = 0;
};

} // namespace vellory
