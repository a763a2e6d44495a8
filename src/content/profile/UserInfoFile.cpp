// The profile's file. Whatever is sound in it survives loading, however damaged the rest may be.
#include "content/profile/UserInfo.h"
#include "content/tables/Cells.h"
#include "content/tables/Skill.h"
#include "engine/core/Log.h"
#include "engine/core/Numbers.h"
#include "engine/core/Shuffle.h"
#include "engine/files/FileUtils.h"
#include "engine/files/Plist.h"

#include <fmt/format.h>

#include <algorithm>

namespace vellory {
namespace {

// The names under which players' files hold their values; renaming one makes the saved value
// unreachable.
constexpr const char* kStarsKey = "star_number";
constexpr const char* kDaysKey = "keep_shop_days";
constexpr const char* kGiftDaysKey = "gift_left_days";
constexpr const char* kCrownKey = "head_crown";
constexpr const char* kEarnedKey = "earned_items";
constexpr const char* kClientsKey = "clients_data";

std::string courseKey(GameNumber game)
{
    return fmt::format("minigame_{}", static_cast<int>(game));
}

std::string achievementKey(int number)
{
    return fmt::format("achievement_{}", number);
}

/// A file that cannot be read is moved aside, since the next save would destroy what could still be rescued from it.
ValueMap readOrSetAside(const std::string& path)
{
    // No file is the normal state of a new profile, so nothing is logged or moved.
    if (!FileUtils::fileExists(path))
        return {};
    if (std::optional<ValueMap> entries = Plist::read(path))
        return *entries;
    if (FileUtils::rename(path, path + ".damaged"))
        Log::error("profile", "{0} is unreadable and is kept as {0}.damaged", path);
    return {};
}

// Accepts "12" and "-5", but not "", "-", "+3" or "1.5".
bool isWholeNumber(std::string_view text)
{
    if (text.starts_with('-'))
        text.remove_prefix(1);
    return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

/// The numbers of a "#" record; all 0 unless it holds exactly that many.
template <std::size_t Count>
std::array<int, Count> readNumbers(const Value& record)
{
    const std::vector<std::string> fields = cells::items(record.asString());
    std::array<int, Count> numbers{};
    // All or nothing: with a field missing, the rest could sit in the wrong places, so "2#150#10"
    // read as six numbers gives six zeros. The callers then clamp these to a beginner's record.
    if (fields.size() == Count && std::ranges::all_of(fields, isWholeNumber))
        std::ranges::transform(fields, numbers.begin(), toInt);
    return numbers;
}

_MiniGameData readCourse(GameNumber game, const Value& entry)
{
    const auto [level, bestScore, exp, skillLevel, progress, total] = readNumbers<6>(entry);
    _MiniGameData record;
    // The level comes first, as the need and the limit of the experience follow from it.
    record.level = std::clamp(static_cast<_eGameLevel>(level), kBeginnerLevel, kHighestLevel);
    record.bestScore = std::max(bestScore, 0);
    record.needExp = UserInfo::getUpgradeNeedEXP(game, record.level);
    // Kept below the need, because a full count would already have raised the level: 200 saved at
    // Quiz's first level becomes 35.
    record.exp = std::clamp(exp, 0, record.needExp - 1);
    record.skillLevel = std::clamp(skillLevel, 0, Skill::kTopLevel);
    record.needAttribute = UserInfo::getUpgradeNeedAttribs(game, record.skillLevel);
    // At the top skill level the need is 0. The inner max() then keeps the upper bound from
    // falling to -1, below the lower one, which std::clamp does not allow.
    record.attributeProgress = std::clamp(progress, 0, std::max(record.needAttribute - 1, 0));
    record.attributeTotal = std::clamp(total, 0, _MiniGameData::kMaxAttributeTotal);
    return record;
}

std::string toText(const _MiniGameData& record)
{
    // The order must match the names that readCourse() unpacks. Both needs are left out, since
    // they are worked out again from the levels.
    return fmt::format("{}#{}#{}#{}#{}#{}", static_cast<int>(record.level), record.bestScore, record.exp,
                       record.skillLevel, record.attributeProgress, record.attributeTotal);
}

_AchievementData readAchievement(const Achievement& row, const Value& entry)
{
    const auto [level, progress, completed] = readNumbers<3>(entry);
    _AchievementData record;
    // Levels start at 1, so the zeros of an unreadable record become level 1.
    record.level = std::clamp(level, 1, Achievement::kLevelCount);
    record.target = row.targetAt(record.level);
    record.text = row.textAt(record.level);
    // May equal the target, unlike a course's experience, since a reached target waits there until
    // it is claimed.
    record.progress = std::clamp(progress, 0, record.target);
    record.completed = completed != 0;
    return record;
}

std::string toText(const _AchievementData& record)
{
    return fmt::format("{}#{}#{:d}", record.level, record.progress, record.completed);
}

/// The first record that can stand in the slot, wherever it is: damage may have shifted the list.
std::optional<_ClientInfo> readClient(std::size_t slot, const std::string& records)
{
    // Since fromText() checks the pose, one record can never fill two slots.
    for (const std::string& record : cells::items(records)) {
        if (std::optional<_ClientInfo> guest = _ClientInfo::fromText(slot, record))
            return guest;
    }
    return std::nullopt;
}

} // namespace

std::string UserInfo::getFilePath() const
{
    // With the default name this is "master_data.plist" in the writable folder.
    return FileUtils::getWritablePath() + name + "_data.plist";
}

void UserInfo::loadData()
{
    *this = UserInfo();
    // Set after the reset, which has just cleared it; getInstance() compares it to decide whether
    // to load.
    m_loadedPath = getFilePath();
    const ValueMap file = readOrSetAside(m_loadedPath);

    // Numbers out of range are pulled to the nearest limit: 12000 stars become 9999 and -5 become
    // 0.
    stars = std::clamp(valueAt(file, kStarsKey).asInt(), 0, kMaxStars);
    keepShopDays = std::max(valueAt(file, kDaysKey).asInt(), 0);
    giftLeftDays = std::max(valueAt(file, kGiftDaysKey).asInt(), 0);
    headCrown = std::clamp(valueAt(file, kCrownKey).asInt(), 0, kCrownCount);
    earnedItems = cells::items(valueAt(file, kEarnedKey).asString());
    for (std::size_t i = 0; i < miniGames.size(); ++i)
        miniGames[i] = readCourse(kCourseGames[i], valueAt(file, courseKey(kCourseGames[i])));
    for (int number = 1; number <= Achievement::kCount; ++number)
        achievements[number - 1] = readAchievement(*Achievement::find(number), valueAt(file, achievementKey(number)));

    const bool hasGuests = file.contains(kClientsKey);
    // Must come after everything above has been read, because restoreClients() may save, and a
    // save writes the whole profile.
    if (hasGuests)
        restoreClients(valueAt(file, kClientsKey).asString());
    // A new profile takes this way as well: its day count goes from 0 to 1, and its first guests
    // are drawn and saved.
    if (!hasGuests || isAllClientsServiced())
        regenerateClients();
}

// A guest whose record is lost gives way to a fresh one, with a wish that nobody else has today.
void UserInfo::restoreClients(const std::string& records)
{
    // Starts with all seven themes and loses those of the guests that are kept. The empty slots
    // are filled only after the loop, when every kept wish is known.
    std::vector<_eThemeType> spareThemes(kThemes.begin(), kThemes.end());
    std::vector<std::size_t> emptySlots;
    for (std::size_t slot = 0; slot < clients.size(); ++slot) {
        if (const std::optional<_ClientInfo> guest = readClient(slot, records)) {
            clients[slot] = *guest;
            std::erase(spareThemes, guest->theme);
        } else {
            emptySlots.push_back(slot);
        }
    }
    if (emptySlots.empty())
        return;

    shuffleByClock(spareThemes);
    // The slot can serve as the index: an empty slot means that at most two guests were kept, so
    // at least five themes remain, and slots go no higher than 2. Different slots take different
    // themes.
    for (const std::size_t slot : emptySlots)
        clients[slot] = _ClientInfo::draw(slot, spareThemes[slot]);
    // Saved at once, so that the next load finds these same guests instead of drawing others.
    saveData();
}

void UserInfo::saveData() const
{
    // Builds the file anew from the members, so an entry that is not listed here is gone after the
    // next save. A new field needs a line both here and in loadData().
    ValueMap file{{kStarsKey, stars},
                  {kDaysKey, keepShopDays},
                  {kGiftDaysKey, giftLeftDays},
                  {kCrownKey, headCrown},
                  {kEarnedKey, cells::join(earnedItems)}};
    for (std::size_t i = 0; i < miniGames.size(); ++i)
        file[courseKey(kCourseGames[i])] = toText(miniGames[i]);
    for (int number = 1; number <= Achievement::kCount; ++number)
        file[achievementKey(number)] = toText(achievements[number - 1]);

    std::string guests;
    // Written in slot order. The fields within a guest are split by ":", which leaves the list's
    // own separator free to part the guests.
    for (const _ClientInfo& guest : clients)
        cells::append(guests, guest.toText());
    file[kClientsKey] = guests;

    Plist::write(getFilePath(), file);
}

} // namespace vellory
