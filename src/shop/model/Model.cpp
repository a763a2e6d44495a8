// Making a model, her saved and default outfits, and what the scenes ask about her outfit.
#include "shop/model/Model.h"

#include "content/profile/ClientInfo.h"
#include "content/tables/Feature.h"
#include "content/tables/Rank.h"
#include "engine/files/FileUtils.h"
#include "engine/files/Plist.h"
#include "framework/skeleton/RQSkeletonDataCache.h"

#include <algorithm>

namespace vellory {

namespace {

constexpr int kSkeletonZ = 10;
constexpr int kFirstDress = 8;
constexpr int kFirstShoes = 7;

} // namespace

// Starts loading the .json and .atlas pair in the background and does not wait for it.
void Model::preloadSkeleton(const std::string& skeleton)
{
    RQSkeletonDataCache::getInstance().addSkeletonDataAsync(skeleton + ".json", skeleton + ".atlas");
}

Model* Model::createMaster(Node* placeholder, const std::string& name, bool loadSaved)
{
    // The RefPtr holds the model while it is set up. A failed one is released here, and a finished
    // one is handed out autoreleased, so without a placeholder in a parent the caller has to add
    // it to a node.
    const RefPtr<Model> model = makeRef<Model>();
    return model->initMaster(placeholder, name, loadSaved) ? autorelease(model) : nullptr;
}

Model* Model::createGuest(Node* placeholder, const _ClientInfo& guest)
{
    const RefPtr<Model> model = makeRef<Model>();
    return model->initGuest(placeholder, guest) ? autorelease(model) : nullptr;
}

bool Model::initMaster(Node* placeholder, const std::string& name, bool loadSaved)
{
    // The name comes first, because loading the outfit uses it for the file path and to tell the
    // owner from others.
    m_name = name;
    if (!initSkeleton(kDollSkeleton, placeholder))
        return false;
    m_config = Plist::read("game/json/dress_config.plist").value_or(ValueMap());

    DressState state = loadState(loadSaved);
    // Set after loading, so the current skin wins over any tone in the loaded state.
    state[dress::kSkin] = static_cast<int>(getOwnSkin());
    refresh(std::move(state), false);
    listenAsDoll();
    return true;
}

bool Model::initGuest(Node* placeholder, const _ClientInfo& guest)
{
    m_name = guest.pose;
    if (!initSkeleton(guest.skeleton, placeholder))
        return false;
    skeleton->setSkin("");
    skeleton->setToSetupPose();
    skeleton->setSkin(guest.hairKey);
    listenAsGuest();
    return true;
}

bool Model::initSkeleton(const std::string& baseName, Node* placeholder)
{
    skeleton = RQLayer::init() ? RQSkeletonAnimation::createWithFile(baseName) : nullptr;
    // Failing before addChild means that no half-made model is left in the room.
    if (!skeleton)
        return false;
    setCascadeOpacityEnabled(true);
    addChild(skeleton, kSkeletonZ);
    playAnimation("aniIdle", true);

    if (placeholder && placeholder->getParent()) {
        // One step below the placeholder, so whatever the placeholder shows stays in front of her.
        placeholder->getParent()->addChild(this, placeholder->getLocalZOrder() - 1);
        // The model stands at that parent's origin, so the two share one space.
        skeleton->setPosition(placeholder->getPosition());
        skeleton->setScaleXY(placeholder->getScaleXY());
        skeleton->setRotation(placeholder->getRotation());
    }
    return true;
}

DressState Model::loadState(bool loadSaved) const
{
    DressState defaults = getClearData(false);
    if (!loadSaved)
        return defaults;
    defaults["underwear"] = 0; // it comes on by itself when the saved outfit needs it
    // A file that cannot be read leads to the first outfit for the owner and to underwear alone
    // for anyone else, not to the defaults above.
    return dress::read(getSavePath(), defaults).value_or(getClearData(m_name == kOwnerName));
}

void Model::saveData() const
{
    dress::write(getSavePath(), dressData);
}

std::string Model::getSavePath() const
{
    // The file is named after the model, so two models of one name share an outfit.
    return FileUtils::getWritablePath() + m_name + "_dress.plist";
}

DressState Model::getClearData(bool withFirstOutfit) const
{
    DressState state;
    for (const std::string_view category : Rank::kCategories)
        state.emplace(category, 0);
    // The entries below replace the zeros set above. With the first outfit she gets skirt 8, shoes
    // 7 and no underwear; without it, underwear 1 and neither of the others.
    state["hair"] = getOwnHair();
    state["skirt"] = withFirstOutfit ? kFirstDress : 0;
    state["shoe"] = withFirstOutfit ? kFirstShoes : 0;
    state["underwear"] = withFirstOutfit ? 0 : 1;
    return state;
}

int Model::getOwnHair() const
{
    const _ClientInfo* guest = findGuest();
    // For a model who is no guest, hair already in dressData is kept, so clearing her outfit does
    // not change it. Otherwise the face table decides, and hair 1 stands in when it has no entry.
    if (!guest && dressData.contains("hair"))
        return getItem("hair");
    const std::string key = guest ? Feature::guestKey(guest->skin, guest->hair) : Feature::ownerKey(getOwnSkin());
    const Feature* face = ConfigDataTemplate<Feature>::Tem(key);
    return face ? face->defaultHair : 1;
}

int Model::getItemsCount(std::string_view category) const
{
    return valueAt(m_config, category)["count"].asInt();
}

bool Model::isMayGoOutWithCurrentDressup() const
{
    // Shoes are a must. A skirt item is enough with them, while a top needs pants as well.
    return wears("shoe") && (wears("skirt") || (wears("clothes") && wears("pants")));
}

bool Model::isDressSameWithConfig(std::string_view rankKey) const
{
    const Rank* rival = ConfigDataTemplate<Rank>::Tem(rankKey);
    // An unknown key matches nothing. Categories the rival leaves at 0 must be empty here too;
    // "shoushi" alone may differ.
    return rival && std::ranges::all_of(Rank::kCategories, [&](std::string_view category) {
               return category == "shoushi" || getItem(category) == rival->itemOf(category);
           });
}

} // namespace vellory
