// The host of a phone: the Java class that loaded the game's library. Without a Java machine every call does nothing.
#pragma once

#include "framework/host/Host.h"

namespace vellory {

class JavaHost final : public Host {
public:
    static JavaHost& getInstance();

    void perform(HostAction action, std::string_view text) override;
    std::string answer(HostAction action, std::string_view text) override;
    void request(HostAction action, int tag, std::string_view text) override;
};

} // namespace vellory
