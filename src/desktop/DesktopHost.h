// The host on a desktop. It has no advertising and no store, makes no network connection, and says so where a button
// would otherwise seem dead.
#pragma once

#include "desktop/Desktop.h"
#include "framework/host/Host.h"

namespace vellory {

struct Wording;

class DesktopHost final : public Host {
public:
    struct Facts {
        std::string store;
        std::string picturesFolder;
        std::string temporaryFolder;
    };

    DesktopHost(Desktop& desktop, Facts facts) : m_desktop(desktop), m_facts(std::move(facts)) {}

    /// The store whose language is the locale's.
    static std::string storeForLocale();

    void perform(HostAction action, std::string_view text) override;
    std::string answer(HostAction action, std::string_view text) override;
    void request(HostAction action, int tag, std::string_view text) override;

private:
    void tell(const Wording& message, std::string_view detail = {});
    void openLink(const std::string& link);
    void composeMail(std::string_view text);
    std::string albumFolder(std::string_view album) const;
    int ask(std::string_view titleAndText, const std::vector<std::string>& buttons);

    Desktop& m_desktop;
    Facts m_facts;
};

} // namespace vellory
