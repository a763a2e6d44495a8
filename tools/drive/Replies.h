// The driver's answers, each one line of JSON.
#pragma once

#include <string>
#include <string_view>

namespace vellory {

class Driver;
struct DriverEvents;
struct Profile;

struct Replies {
    static std::string error(std::string_view message);
    static std::string state(const Driver& driver);
    static std::string nodes();
    static std::string events(const DriverEvents& events);
    static std::string profile(const Profile& profile);
};

} // namespace vellory
