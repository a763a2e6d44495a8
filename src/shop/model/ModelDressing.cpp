// The dress rules, and how an item comes to show on the skeleton.
#include "content/tables/Clothes.h"
#include "engine/actions/Actions.h"
#include "engine/app/Director.h"
#include "engine/files/FileUtils.h"
#include "framework/utils/Strings.h"
#include "shop/model/Model.h"

#include <fmt/format.h>

#include <algorithm>
#include <future>

namespace vellory {

/// A special item that is not worn, but plays around the model.
struct Model::Effect {
    int item;
    const char* skeleton;
    const char* animation;
    Vec2 position;
    int zOrder;
};

namespace {

constexpr float kEffectRepeatSeconds = 10;

/// A slot is named "folder/part", or "folder/part/suffix" for some accessories. Empty for any other name.
std::string slotPicturePath(const std::string& slot, int number)
{
    const std::vector<std::string> pieces = Strings::fields(slot, "/");
    if (pieces.size() < 2)
        return {};
    if (!slot.starts_with("shiping"))
        return fmt::format("game/skeleton/npc/{}/cloth{:03}_{}.png", slot, number, pieces[1]);
    const std::string suffix = pieces.size() > 2 ? "_" + pieces[2] : "";
    return fmt::format("game/skeleton/npc/{}/{}{:03}{}.png", slot, pieces[1], number, suffix);
}

// Reading the pictures is what putting an item on costs, so those of all its slots are read at once, each on a thread
// of its own. An empty path reads nothing.
std::vector<RefPtr<Image>> readAtOnce(const std::vector<std::string>& paths)
{
    const auto read = [](const std::string& path) { return path.empty() ? nullptr : Image::load(path); };
    std::vector<std::future<RefPtr<Image>>> others;
    for (std::size_t i = 1; i < paths.size(); ++i)
        others.push_back(std::async(paths[i].empty() ? std::launch::deferred : std::launch::async, read, paths[i]));
    std::vector<RefPtr<Image>> pictures;
    if (!paths.empty())
        pictures.push_back(read(paths.front()));
    for (std::future<RefPtr<Image>>& picture : others)
        pictures.push_back(picture.get());
    return pictures;
}

std::vector<const char*> categoriesReplacedBy(std::string_view category)
{
    if (category == "skirt")
        return {"clothes", "pants", "underwear"};
    if (category == "clothes" || category == "pants")
        return {"skirt", "underwear"};
    if (category == "coat")
        return {"underwear"};
    return {};
}

} // namespace

void Model::changeDressUp(const std::string& category, int item, bool save, bool toggleSame)
{
    if (const Effect* effect = findEffect(category, item))
        return toggleEffect(*effect);

    if (toggleSame && getItem(category) == item)
        item = category == "hair" ? 1 : 0;
    if (item >= 1)
        for (const char* replaced : categoriesReplacedBy(category))
            if (wears(replaced))
                changeDressItem(replaced, 0, false);
    changeDressItem(category, item, false);
    if (!wears("skirt") && !wears("clothes") && !wears("pants") && !wears("coat"))
        changeDressItem("underwear", 1, false);

    // Once for the whole change, so that the file never holds half of one.
    if (save)
        saveData();
    Director::getInstance().purgeCachedData();
}

void Model::refresh(DressState state, bool save)
{
    for (const auto& [key, value] : state) {
        if (key == dress::kSkin)
            changeSkinColor(value, false);
        else
            changeDressUp(key, value, false, false);
    }
    openEyes();
    if (save)
        saveData();
}

void Model::changeDressItem(const std::string& category, int item, bool save)
{
    if (item < 0)
        return;
    const std::string mode = valueAt(m_config, category)["change_mode"].asString();
    if (mode == "skin")
        showHair(item);
    else if (mode == "ffd")
        showPictures(category, item);
    dressData[category] = item;
    if (save)
        saveData();
}

void Model::showHair(int item)
{
    const Clothes* hair = Clothes::find("hair", item);
    if (!hair)
        return;
    skeleton->setSkin("");
    skeleton->setBonesToSetupPose();
    skeleton->setSkin(fmt::format("skin{:03}", hair->artNumber));
    openEyes(); // a new skin takes the eyelids' pictures off
}

void Model::showPictures(const std::string& category, int item)
{
    const Clothes* row = Clothes::find(category, item);
    const SlotPicture wanted{row && row->artNumber != 0 ? row->artNumber : item, category};
    const ValueVector& ownSlots = valueAt(m_config, category)["slots"].asVector();
    std::vector<std::string> slots;
    std::vector<std::string> newPictures;
    for (const Value& slot : ownSlots.empty() ? valueAt(m_config, "ffd_slots").asVector() : ownSlots) {
        slots.push_back(slot["slot_name"].asString());
        const std::string path = slotPicturePath(slots.back(), wanted.number);
        const bool isNew = wanted.number != 0 && m_slotPictures[slots.back()].number != wanted.number;
        newPictures.push_back(isNew && FileUtils::fileExists(path) ? path : std::string());
    }
    const std::vector<RefPtr<Image>> pictures = readAtOnce(newPictures);
    for (std::size_t i = 0; i < slots.size(); ++i)
        showPicture(slots[i], wanted, pictures[i].get());
}

// An item with no picture for a slot clears it, unless what is drawn there belongs to another category.
void Model::showPicture(const std::string& slot, const SlotPicture& wanted, const Image* newPicture)
{
    const std::string attachment = slot + "/clothes000";
    SlotPicture& shown = m_slotPictures[slot];

    if (wanted.number != 0 && FileUtils::fileExists(slotPicturePath(slot, wanted.number))) {
        if (shown.number != wanted.number)
            changeSlotTexture(slot, attachment, newPicture);
        shown = wanted;
    } else if (shown.number != 0 &&
               (shown.category.empty() || shown.category == wanted.category || slot.ends_with("underwear"))) {
        changeSlotTexture(slot, attachment, nullptr);
        shown = {0, wanted.category};
    }
}

void Model::changeSlotTexture(const std::string& slot, const std::string& attachment, const std::string& picture)
{
    changeSlotTexture(slot, attachment, picture.empty() ? nullptr : Image::load(picture).get());
}

void Model::changeSlotTexture(const std::string& slot, const std::string& attachment, const Image* picture)
{
    // A picture replaces every pixel of its region, so the slot needs clearing only when there is none to draw.
    if (!picture || !skeleton->setSlotAttachmentTexture(slot, attachment.c_str(), picture))
        skeleton->setSlotAttachmentTexture(slot, nullptr, nullptr);
}

const Model::Effect* Model::findEffect(std::string_view category, int item)
{
    static constexpr std::array<Effect, 2> kEffects{{
        {2, "game/skeleton/huaban/skeleton", "animation", {200, 200}, 20},
        {6, "game/skeleton/ball/ball", "aniBall", {230, 600}, 0},
    }};
    const auto found = std::ranges::find(kEffects, item, &Effect::item);
    return category == "teshu" && found != kEffects.end() ? &*found : nullptr;
}

void Model::toggleEffect(const Effect& effect)
{
    RQSkeletonAnimation*& node = m_effects[effect.item];
    if (!node) {
        node = RQSkeletonAnimation::createWithFile(effect.skeleton);
        if (!node)
            return;
        node->setPosition(effect.position);
        node->setVisible(false);
        addChild(node, effect.zOrder);
    }

    node->setVisible(!node->isVisible());
    if (!node->isVisible())
        return;
    const auto play = [shown = node, animation = effect.animation] { shown->playAnimation(animation); };
    node->stopAllActions();
    play();
    node->runActionRepeatForever(kEffectRepeatSeconds, play);
}

} // namespace vellory
