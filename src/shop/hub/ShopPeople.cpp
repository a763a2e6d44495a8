/*
 * Puts the owner and the waiting guests in the room and leads from a tap on one of them to the
 * dressing room. Each model is created at a named place of the room document, then welcome()
 * records her, moves the place under her and starts her bubble. From then on showIdea() keeps
 * itself going, with a new wish each round. The name ties together the place, its touch area, its
 * bubble and the wish picture.
 */
#include "shop/hub/ShopPeople.h"

#include "content/profile/UserInfo.h"
#include "content/tables/Clothes.h"
#include "engine/actions/Actions.h"
#include "framework/documents/RQLayerJson.h"
#include "framework/utils/RQUtils.h"
#include "framework/widgets/RQSprite.h"
#include "shell/Common.h"
#include "shell/Loading.h"
#include "shell/XNUtils.h"
#include "shop/dressing/DressLayer.h"
#include "shop/hub/Guides.h"
#include "shop/hub/IdeaBubble.h"
#include "shop/hub/ShopStage.h"

namespace vellory {

namespace {

enum ZOrder { kShadowZ = -1, kPlaceZ = 100 };

constexpr std::array kWishCategories{"clothes", "pants", "skirt"};

} // namespace

void goDressing(GameNumber scene, const std::string& modelName, Vec2 touch)
{
    // The name and the point are stored before the scene changes, so that they are there for the
    // scene that opens.
    DressLayer::setModelName(modelName);
    UserInfo::getInstance()->lastTouchPoint = touch;
    Loading::gotoScene(scene);
}

void ShopPeople::preloadGuests()
{
    for (const _ClientInfo& guest : UserInfo::getInstance()->clients)
        if (!guest.serviced)
            Model::preloadSkeleton(guest.skeleton);
}

void ShopPeople::initClients()
{
    RQLayerJson& room = *m_scene.getDocument();
    const UserInfo& profile = *UserInfo::getInstance();
    int waiting = 0;
    for (const _ClientInfo& guest : profile.clients) {
        Node& place = *room.getSubNode(guest.pose);
        // The place is hidden for a serviced guest too, so nothing of her remains in the room.
        place.setVisible(false);
        if (Model* model = guest.serviced ? nullptr : Model::createGuest(&place, guest)) {
            welcome(guest.pose, *model, place);
            // Only models that were really created count towards the guide, so a guest whose
            // skeleton fails to load can keep it from showing.
            ++waiting;
        }
    }

    if (profile.keepShopDays == 1 && waiting == 1)
        showGuide(room, guide::kFindGuest);
    else if (profile.keepShopDays == 2 && waiting == 2)
        showGuide(room, guide::kContest);
}

void ShopPeople::initMaster()
{
    Node& place = *m_scene.getDocument()->getSubNode(Model::kOwnerName);
    place.setVisible(false);
    m_owner = Model::createMaster(&place, Model::kOwnerName, true);
    welcome(Model::kOwnerName, *m_owner, place);
}

// The place carries her touch area and her bubble; under the model, they hide and fade with her.
void ShopPeople::welcome(const std::string& name, Model& model, Node& place)
{
    model.autoAnimation = true;
    m_people.push_back({name, &model});
    // This must follow the creation of the model, which reads the place's parent and position. At
    // 100 the place lies over the skeleton, and the shadow at -1 under it.
    XNUtils::reorderNodeToOtherParent(&place, &model, true, kPlaceZ);

    RQSprite* shadow = XNUtils::sprite(shop::uiPicture("floor_shadow"));
    shadow->setPosition(place.getPosition());
    shadow->setScale(place.getScale());
    model.addChild(shadow, kShadowZ);

    initIdea(name);
}

void ShopPeople::setVisible(bool visible)
{
    for (const Person& person : m_people)
        person.model->setVisible(visible);
}

void ShopPeople::dressWhoeverIsAt(const Touch& touch)
{
    for (const Person& person : m_people) {
        if (!m_scene.getDocument()->getSubLayer(person.name + "_area")->containsTouchLocation(touch))
            continue;
        // Disabling the scene keeps a second tap from starting another change of scene.
        m_scene.setEnabled(false);
        XNUtils::playParticle("particles/guest.plist", &m_scene, touch.location, shop::kControlZ);
        goDressing(GameNumber::DressingRoom, person.name, touch.location);
        Common::sound.play("P001:1003");
        // Where two areas overlap, whoever was welcomed first is taken.
        return;
    }
}

void ShopPeople::initIdea(const std::string& name)
{
    RQSkeletonAnimation& bubble = *m_scene.getDocument()->getSubSkeleton(name + "_idea");
    // The bubble carries its owner's name, which popUp reads back to find the wish picture.
    bubble.setUserString(name);
    bubble.setOnClick(
        [name](Node*, RQTouchEvent* event) { goDressing(GameNumber::DressingRoom, name, event->touch.location); });
    showIdea(bubble);
}

void ShopPeople::showIdea(RQSkeletonAnimation& bubble)
{
    const auto popUp = [this, &bubble] {
        const std::string& name = bubble.getUserString();
        RQSprite& wish = *m_scene.getDocument()->getSubSprite(name + "_want_clothes");
        wish.loadSpriteTexture(pickWish(name));
        bubble.getParent()->setVisible(true);
        IdeaBubble(bubble).play(wish, 0.1f, 0);
    };
    bubble.stopAllActions();
    // Each round draws a new wait. If the random part is 7 and the bubble plays for 3 s, it pops
    // up after 12 s and the next round begins 3.5 s later.
    bubble.runAction(sequence(delay(static_cast<float>(5 + RQUtils::randomInt(15))), call(popUp),
                              delay(IdeaBubble(bubble).getSeconds() + 0.5f),
                              call([this, &bubble] { showIdea(bubble); })));
}

// A guest thinks of what suits her wish; the owner of anything.
std::string ShopPeople::pickWish(const std::string& name) const
{
    const char* category = kWishCategories[RQUtils::randomIndex(kWishCategories)];
    const _ClientInfo* guest = UserInfo::getInstance()->getClientInfo(name);
    // The owner is not among the clients, so she gets no guest record and draws a random theme.
    const _eThemeType theme = guest ? guest->theme : kThemes[RQUtils::randomIndex(kThemes)];
    // The item count comes from the owner even for a guest's wish, because initMaster loads the
    // table of counts and initGuest does not. So m_owner must be set before the first bubble pops
    // up.
    return Clothes::iconPath(category,
                             DressLayer::randomGetThemeBestClothes(category, theme, m_owner->getItemsCount(category)));
}

} // namespace vellory
