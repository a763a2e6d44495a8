// A model's skin, face and eyelids, and what she does while she waits.
#include "content/profile/UserInfo.h"
#include "content/tables/Feature.h"
#include "engine/files/FileUtils.h"
#include "engine/files/Settings.h"
#include "framework/utils/Random.h"
#include "framework/utils/Time.h"
#include "shell/Common.h"
#include "shop/model/Model.h"

#include <fmt/format.h>

namespace vellory {

// What tells the doll's idle gestures from a guest's. The listener set in idleWith() keeps a
// reference to the habits, so they need static storage, as both kHabits have; a local one would be
// gone when an animation completes.
struct Model::IdleHabits {
    struct Gesture {
        const char* animation;
        const char* sound = nullptr;
    };

    const char* throttleKey;
    std::array<Gesture, 3> gestures;
};

namespace {

constexpr long kGesturePauseMs = 8000;
constexpr long kSoundPauseMs = 25000;

std::string skinFolder(_eSkinColor skin)
{
    return fmt::format("game/skeleton/npc/skins/{}/", skinWord(skin));
}

/// The picture of a face or body slot, inside its skin's folder.
std::string skinPicture(const std::string& slot, const Feature& face)
{
    if (slot.starts_with("meimao"))
        return fmt::format("{0}/{0}{1:02}.png", slot, face.eyebrowNumber);
    // The slot's own name stays out of this path, so every slot that begins with "yanzhu" gets the
    // same picture: eye number 5 gives "yanzhu/yanzhu05.png".
    if (slot.starts_with("yanzhu"))
        return fmt::format("yanzhu/yanzhu{:02}.png", face.eyeNumber);
    if (slot.starts_with("zui"))
        return fmt::format("{0}/{0}{1:02}.png", slot, face.mouthNumber);
    return slot + ".png";
}

} // namespace

const _ClientInfo* Model::findGuest() const
{
    // Null stands for the owner; getOwnSkin() and findFace() then turn to her settings and her
    // face.
    return m_name == kOwnerName ? nullptr : UserInfo::getInstance()->getClientInfo(m_name);
}

_eSkinColor Model::getOwnSkin() const
{
    if (const _ClientInfo* guest = findGuest())
        return guest->skin;
    // With nothing saved the number is 1, and a saved number that names no skin gives White.
    return skinColorFromNumber(Settings::getInstance().getInt(kOwnerSkinKey, 1)).value_or(_eSkinColor::White);
}

const Feature* Model::findFace(_eSkinColor skin) const
{
    const _ClientInfo* guest = findGuest();
    // A guest's face is the same for any skin, while the owner's row is chosen by the skin.
    return ConfigDataTemplate<Feature>::Tem(guest ? guest->featureKey : Feature::ownerKey(skin));
}

void Model::changeSkinColor(int color, bool save)
{
    const std::optional<_eSkinColor> skin = skinColorFromNumber(color);
    if (!skin)
        return;
    // Recorded before openEyes(), which reads the skin back from dressData; recorded later, the
    // eyelids would come from the old skin's folder.
    dressData[dress::kSkin] = color;
    if (const Feature* face = findFace(*skin)) {
        for (const Value& entry : valueAt(m_config, dress::kSkin)["slots"].asVector()) {
            const std::string slot = entry["slot_name"].asString();
            changeSlotTexture(slot, entry["attachment_name"].asString(), skinFolder(*skin) + skinPicture(slot, *face));
        }
    }
    openEyes();
    if (save)
        saveData();
}

void Model::refreshYanpi(const std::string& slot, const std::string& state)
{
    const std::optional<_eSkinColor> skin = skinColorFromNumber(getItem(dress::kSkin));
    const Feature* face = skin ? findFace(*skin) : nullptr;
    if (!face)
        return;
    // For the slot "yanpir", the state "zhengyan" and eyelid number 4, the part after the folder
    // is "yanpir/zhengyan/yanpir04_zhengyan.png".
    const std::string path =
        skinFolder(*skin) + fmt::format("{0}/{1}/{0}{2:02}_{1}.png", slot, state, face->eyelidNumber);
    // Without that picture the eyelid stays as it was drawn.
    if (FileUtils::fileExists(path))
        skeleton->setSlotTexture(slot, path);
}

void Model::openEyes()
{
    for (const char* eyelid : {"yanpir", "yanpil"})
        refreshYanpi(eyelid, "zhengyan");
}

void Model::playAnimation(std::string_view name, bool loop, int track)
{
    skeleton->playAnimation(name, loop, track);
}

void Model::addAnimation(std::string_view name, bool loop, int track, float wait)
{
    skeleton->addAnimation(name, loop, track, wait);
}

void Model::listenAsDoll()
{
    static constexpr IdleHabits kHabits{"master_autoani",
                                        {{{"aniSmile", "P001:main_laugh"}, {"aniSpecial01"}, {"aniSpecial02"}}}};
    idleWith(kHabits);
    // The animation itself moves the eyelids: an event's name is the slot, and its text the state
    // to draw there.
    skeleton->setEventListener([this](const SkeletonEvent& event) {
        if (event.name.starts_with("yanpi"))
            refreshYanpi(event.name, event.text);
    });
}

void Model::listenAsGuest()
{
    static constexpr IdleHabits kHabits{
        "client_autoani",
        {{{"aniHappy", "P001:formal_laugh"}, {"aniSpecial01", "P001:system004"}, {"aniSpecial02", "P001:system004"}}}};
    idleWith(kHabits);
}

void Model::idleWith(const IdleHabits& habits)
{
    skeleton->setCompleteListener([this, &habits](int track) {
        // Gestures run on track 0, so the end of an animation on another track starts none. The
        // pause is asked about last, once the other tests have passed.
        if (track != 0 || !autoAnimation || !Time::canClick(habits.throttleKey, kGesturePauseMs))
            return;
        const IdleHabits::Gesture& gesture = habits.gestures[Random::randomIndex(habits.gestures)];
        playAnimation(gesture.animation, false);
        // The idle loop is queued behind the gesture on the same track, with the gesture's length
        // as its wait, so she goes back to idling after it.
        addAnimation("aniIdle", true, 0, skeleton->getAnimationDuration(gesture.animation));
        if (Time::canClick("tip_sound", kSoundPauseMs) && gesture.sound)
            Common::sound.play(gesture.sound);
    });
}

} // namespace vellory
