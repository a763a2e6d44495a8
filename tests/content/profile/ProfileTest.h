// A test that reads and writes the profile's file as an earlier or a later run of the game would.
#pragma once

#include "content/ContentTest.h"
#include "content/profile/UserInfo.h"
#include "engine/files/Plist.h"

namespace vellory {

class ProfileTest : public ContentTest {
protected:
    static constexpr const char* kSitting = "3:client_sit:0:2:y03:1:hair01y03:game/skeleton/guest_sit/guestsit02";

    static UserInfo& profile() { return *UserInfo::getInstance(); }

    static UserInfo& restart()
    {
        profile().loadData();
        return profile();
    }

    /// Starts the game on a file with these entries; unless they say otherwise, a guest is waiting.
    UserInfo& startWith(ValueMap entries) const
    {
        profile();
        entries.try_emplace("clients_data", kSitting);
        Plist::write(path(), entries);
        return restart();
    }

    std::string path() const { return m_saves.path() + "master_data.plist"; }
    std::string stored(std::string_view key) const { return valueAt(*Plist::read(path()), key).asString(); }
};

} // namespace vellory
