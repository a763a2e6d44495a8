// A host for tests: remembers what it is sent and gives the answers that a test has set. It serves while it lives.
#pragma once

#include "framework/host/HostBridge.h"

#include <fmt/core.h>

#include <map>
#include <utility>
#include <vector>

namespace vellory {

class FakeHost : public Host {
public:
    FakeHost() { HostBridge::setHost(this); }
    ~FakeHost() override { HostBridge::setHost(nullptr); }

    std::map<HostAction, std::string> answers;

    /// What was sent since the last call: "code:text", or "code#tag:text" for a request. Questions are left out.
    std::vector<std::string> takeSent() { return std::exchange(m_sent, {}); }
    /// The questions since the last call, as "code:text".
    std::vector<std::string> takeAsked() { return std::exchange(m_asked, {}); }

    void perform(HostAction action, std::string_view text) override
    {
        m_sent.push_back(fmt::format("{}:{}", static_cast<int>(action), text));
    }
    void request(HostAction action, int tag, std::string_view text) override
    {
        m_sent.push_back(fmt::format("{}#{}:{}", static_cast<int>(action), tag, text));
    }
    std::string answer(HostAction action, std::string_view text) override
    {
        m_asked.push_back(fmt::format("{}:{}", static_cast<int>(action), text));
        return answers[action];
    }

private:
    std::vector<std::string> m_sent;
    std::vector<std::string> m_asked;
};

} // namespace vellory
