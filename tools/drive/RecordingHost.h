// Stands between the game and a host: notes every call, and gives other answers where it has been told to.
#pragma once

#include "framework/host/Host.h"

#include <map>
#include <memory>
#include <utility>
#include <vector>

namespace vellory {

// One call as the game made it. The text is an owned copy, since the string_view passed in need
// not outlive the call. The tag of a request is not kept.
struct HostCall {
    HostAction action;
    std::string text;
};

class RecordingHost final : public Host {
public:
    explicit RecordingHost(std::unique_ptr<Host> host) : m_host(std::move(host)) {}

    void setAnswer(HostAction query, std::string text) { m_answers[query] = std::move(text); }
    // Leaves an empty list behind, so each call is handed out once.
    std::vector<HostCall> takeCalls() { return std::exchange(m_calls, {}); }

    void perform(HostAction action, std::string_view text) override
    {
        m_calls.push_back({action, std::string(text)});
        m_host->perform(action, text);
    }

    std::string answer(HostAction action, std::string_view text) override
    {
        // Noted even when the answer below is a given one.
        m_calls.push_back({action, std::string(text)});
        // A given answer holds for every later query of that action, whatever its text, until it
        // is replaced. The inner host isn't asked then, and an empty string counts as an answer
        // too.
        const auto given = m_answers.find(action);
        return given == m_answers.end() ? m_host->answer(action, text) : given->second;
    }

    void request(HostAction action, int tag, std::string_view text) override
    {
        m_calls.push_back({action, std::string(text)});
        m_host->request(action, tag, text);
    }

private:
    std::unique_ptr<Host> m_host;
    std::map<HostAction, std::string> m_answers;
    std::vector<HostCall> m_calls;
};

} // namespace vellory
