// Plays a shop's phone: a banner that shows from request to hide, more games, a network, no online parameters.
#pragma once

#include "framework/host/Host.h"

namespace vellory {

class PhoneHost final : public Host {
public:
    static constexpr int kBannerPixels = 90;

    /// The temporary and album folders lie inside `dataFolder`, which ends with "/".
    PhoneHost(std::string store, std::string dataFolder)
        : m_store(std::move(store)), m_dataFolder(std::move(dataFolder))
    {
    }

    void perform(HostAction action, std::string_view text) override;
    std::string answer(HostAction action, std::string_view text) override;
    void request(HostAction, int, std::string_view) override {}

private:
    std::string folder(const char* name) const;

    std::string m_store;
    std::string m_dataFolder;
    bool m_bannerShown = false;
};

} // namespace vellory
