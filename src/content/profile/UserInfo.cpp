// Stars, days, guests and belongings. The file, the course and the rewards each have a source of their own.
#include "content/profile/UserInfo.h"

#include "content/profile/ProfileMarks.h"
#include "content/tables/Cells.h"
#include "content/tables/MainItems.h"
#include "engine/core/Immortal.h"
#include "engine/core/Shuffle.h"
#include "engine/files/Settings.h"

#include <algorithm>
#include <limits>

namespace vellory {
namespace {

// Builds names such as "glasses_8". getEnableGift() returns the same form, so the two must change
// together.
std::string dressItemName(const std::string& category, int number)
{
    return category + "_" + std::to_string(number);
}

} // namespace

UserInfo* UserInfo::getInstance()
{
    UserInfo& profile = immortal<UserInfo>();
    // The path holds the writable folder, so a change of folder makes the next call load the
    // profile found there.
    if (profile.m_loadedPath != profile.getFilePath())
        profile.loadData();
    return &profile;
}

bool UserInfo::addStars(int amount)
{
    // Spending is a negative amount: with 50 stars, -60 is refused and -50 leaves 0.
    if (amount < -stars)
        return false;
    // Only the room left below the maximum is added: 9990 stars plus 20 become 9999. Comparing
    // with the room first also keeps a huge amount from overflowing.
    stars += std::min(amount, kMaxStars - stars);
    saveData();
    return true;
}

void UserInfo::keepShopDaysPlus1()
{
    if (keepShopDays < std::numeric_limits<int>::max())
        ++keepShopDays;
    // The wait stays at 0 once a gift is due, however many days pass before it is taken.
    giftLeftDays = std::max(giftLeftDays - 1, 0);
    saveData();
}

void UserInfo::regenerateClients()
{
    // A shuffled copy of all the themes gives each slot a different one.
    auto themes = kThemes;
    shuffleByClock(themes);
    for (std::size_t slot = 0; slot < clients.size(); ++slot)
        clients[slot] = _ClientInfo::draw(slot, themes[slot]);
    keepShopDaysPlus1(); // last, so that one write holds both the day and its guests
}

_ClientInfo* UserInfo::getClientInfo(const std::string& pose)
{
    const auto found = std::ranges::find(clients, pose, &_ClientInfo::pose);
    // Points into the profile's own array, so after regenerateClients() the same pointer shows the
    // new guest in that place.
    return found == clients.end() ? nullptr : &*found;
}

void UserInfo::setClientIsServiced(const char* pose)
{
    if (_ClientInfo* guest = getClientInfo(pose)) {
        guest->serviced = true;
        saveData();
    }
}

bool UserInfo::isAllClientsServiced() const
{
    return std::ranges::all_of(clients, &_ClientInfo::serviced);
}

bool UserInfo::isItemEarned(const std::string& item) const
{
    return std::ranges::find(earnedItems, item) != earnedItems.end();
}

void UserInfo::setItemEarned(const std::string& item)
{
    // An item is listed once however often it is earned, but the profile is written either way.
    if (!isItemEarned(item))
        earnedItems.push_back(item);
    saveData();
}

bool UserInfo::isDressItemEarned(const std::string& category, int number) const
{
    return isItemEarned(dressItemName(category, number));
}

void UserInfo::setDressItemEarned(const std::string& category, int number)
{
    setItemEarned(dressItemName(category, number));
    // The mark goes to the settings store, not to the profile's file.
    Settings::getInstance().save(marks::newItemKey(category), true);
}

bool UserInfo::isDecorationEarned(const MainItems& decoration) const
{
    const auto isEarned = [this](const std::string& item) { return isItemEarned(item); };
    // A piece in two parts is stored under its joined name, which is found whole until the profile
    // is reloaded. Loading splits the list at the same separator, and from then on both parts must
    // be found singly.
    return isEarned(decoration.key) || isEarned(decoration.nodeName) ||
           std::ranges::all_of(cells::items(decoration.nodeName), isEarned);
}

void UserInfo::setHeadCrown(int crown)
{
    headCrown = crown;
    saveData();
}

std::string UserInfo::getItemSelectedName(const std::string& slot)
{
    return Settings::getInstance().getString(slot);
}

void UserInfo::setItemSelectedName(const std::string& slot, const std::string& look)
{
    Settings::getInstance().save(slot, look);
}

} // namespace vellory
