// The dress rules, and how an item comes to show on the skeleton.
#include "content/tables/Clothes.h"
#include "engine/actions/Actions.h"
#include "engine/app/Director.h"
#include "engine/files/FileUtils.h"
#include "framework/utils/Strings.h"
#include "shop/model/Model.h"

#include <fmt/format.h>

#include <algorithm>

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
    const int number = row && row->artNumber != 0 ? row->artNumber : item;
    const ValueVector& ownSlots = valueAt(m_config, category)["slots"].asVector();
    for (const Value& slot : ownSlots.empty() ? valueAt(m_config, "ffd_slots").asVector() : ownSlots)
        showPicture(slot["slot_name"].asString(), {number, category});
}

// An item with no picture for a slot clears it, unless what is drawn there belongs to another category.
void Model::showPicture(const std::string& slot, const SlotPicture& wanted)
{
    const std::string attachment = slot + "/clothes000";
    const std::string path = slotPicturePath(slot, wanted.number);
    SlotPicture& shown = m_slotPictures[slot];

    if (wanted.number != 0 && FileUtils::fileExists(path)) {
        if (shown.number != wanted.number)
            changeSlotTexture(slot, attachment, path);
        shown = wanted;
    } else if (shown.number != 0 &&
               (shown.category.empty() || shown.category == wanted.category || slot.ends_with("underwear"))) {
        changeSlotTexture(slot, attachment, {});
        shown = {0, wanted.category};
    }
}

void Model::changeSlotTexture(const std::string& slot, const std::string& attachment, const std::string& picture)
{
    // A picture replaces every pixel of its region, so the slot needs clearing only when there is none to draw.
    if (picture.empty() || !skeleton->setSlotAttachmentTexture(slot, attachment, picture))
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
