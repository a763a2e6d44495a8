// A character on her skeleton: the doll, who can be dressed, or a guest in her shop pose, who cannot.
#pragma once

#include "content/SkinColor.h"
#include "engine/core/Value.h"
#include "framework/skeleton/RQSkeletonAnimation.h"
#include "framework/widgets/RQLayer.h"
#include "shop/model/DressState.h"

namespace vellory {

struct _ClientInfo;
struct Feature;

/// With a placeholder, a model adds herself to its parent, just behind it, and her skeleton takes its place and size.
/// Her opacity cascades.
class Model : public RQLayer {
public:
    static constexpr const char* kOwnerName = "master";
    /// The setting that holds the owner's skin tone.
    static constexpr const char* kOwnerSkinKey = "master_skin_color";
    static constexpr const char* kDollSkeleton = "game/skeleton/npc/model/model01";

    /// Queues a skeleton, the doll's or a guest's (without ".json"), on the preloader for a scene that will show it.
    static void preloadSkeleton(const std::string& skeleton);

    /// The doll, as the owner or as the guest with that pose.
    static Model* createMaster(Node* placeholder, const std::string& name, bool loadSaved);
    static Model* createGuest(Node* placeholder, const _ClientInfo& guest);
    bool initMaster(Node* placeholder, const std::string& name, bool loadSaved);
    bool initGuest(Node* placeholder, const _ClientInfo& guest);

    /// "master", or a guest's pose.
    const std::string& getModelName() const { return m_name; }

    // Dressing

    /// Puts an item on and takes off what it replaces. With `toggleSame`, choosing the worn item takes it off.
    void changeDressUp(const std::string& category, int item, bool save, bool toggleSame);
    /// Shows one item, without any rule.
    void changeDressItem(const std::string& category, int item, bool save);
    /// Without a picture, or with one that does not load, the slot is left transparent.
    void changeSlotTexture(const std::string& slot, const std::string& attachment, const std::string& picture);
    void changeSlotTexture(const std::string& slot, const std::string& attachment, const Image* picture);
    /// Applies every entry of a state.
    void refresh(DressState state, bool save);
    void saveData() const;
    /// Underwear and her own hair, or the owner's first outfit.
    DressState getClearData(bool withFirstOutfit) const;

    // Looks and motion

    void changeSkinColor(int color, bool save);
    /// Draws an eyelid in a state such as "zhengyan", open.
    void refreshYanpi(const std::string& slot, const std::string& state);
    void playAnimation(std::string_view name, bool loop, int track = 0);
    void addAnimation(std::string_view name, bool loop, int track = 0, float wait = 0);

    // The outfit

    int getItem(std::string_view category) const { return dress::itemOf(dressData, category); }
    int getItemsCount(std::string_view category) const;
    bool isMayGoOutWithCurrentDressup() const;
    /// Whether she wears what a contest rival wears, the bracelet aside.
    bool isDressSameWithConfig(std::string_view rankKey) const;

    RQSkeletonAnimation* skeleton = nullptr;
    DressState dressData;
    /// Lets her smile, wave and sway now and then.
    bool autoAnimation = false;

private:
    struct Effect;
    struct IdleHabits;
    /// What is drawn in a slot, and for which category.
    struct SlotPicture {
        int number = -1; ///< 0 once cleared
        std::string category = {};
    };

    bool initSkeleton(const std::string& baseName, Node* placeholder);
    DressState loadState(bool loadSaved) const;
    std::string getSavePath() const;
    bool wears(std::string_view category) const { return getItem(category) >= 1; }

    void showHair(int item);
    void showPictures(const std::string& category, int item);
    /// `newPicture` is the wanted one's, read when it was not shown yet.
    void showPicture(const std::string& slot, const SlotPicture& wanted, const Image* newPicture);
    static const Effect* findEffect(std::string_view category, int item);
    void toggleEffect(const Effect& effect);

    const _ClientInfo* findGuest() const;
    _eSkinColor getOwnSkin() const;
    int getOwnHair() const;
    const Feature* findFace(_eSkinColor skin) const;
    void openEyes();
    void listenAsDoll();
    void listenAsGuest();
    void idleWith(const IdleHabits& habits);

    std::string m_name;
    ValueMap m_config;
    std::map<std::string, SlotPicture, std::less<>> m_slotPictures;
    /// The skeletons of the special items that are effects, by item; each is made on first use.
    std::map<int, RQSkeletonAnimation*> m_effects;
};

} // namespace vellory
