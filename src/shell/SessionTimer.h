// Shortly after a session begins, sends the host the more-games data and asks for its rating check.
#pragma once

namespace vellory {

class SessionTimer {
public:
    void sessionStart() { schedule("onSessionStartTimer"); }
    void sessionResume() { schedule("onSessionResumeTimer"); }

private:
    void schedule(const char* key);
};

} // namespace vellory
