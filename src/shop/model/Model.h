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

    /// The doll, as the owner or as the guest with that pose.
    static Model* createMaster(Node* placeholder, const std::string& name, bool loadSaved);
    static Model* createGuest(Node* placeholder, const _ClientInfo& guest);
    bool initMaster(Node* placeholder, const std::string& name, bool loadSaved);
    bool initGuest(Node* placeholder, const _ClientInfo& guest);

    // Dressing

    /// Puts an item on and takes off what it replaces. With `toggleSame`, choosing the worn item takes it off.
    void changeDressUp(const std::string& category, int item, bool save, bool toggleSame);
    /// Shows one item, without any rule.
    void changeDressItem(const std::string& category, int item, bool save);
    void changeSlotTexture(const std::string& slot, const std::string& attachment, const std::string& picture);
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
    struct IdleHabits;

    bool initSkeleton(const std::string& baseName, Node* placeholder);
    DressState loadState(bool loadSaved) const;
    std::string getSavePath() const;

    void wear(const std::string& category, int item, bool save, bool toggleSame);
    void takeOffWhatGivesWayTo(std::string_view category, bool save);
    void toggleEffect(int item);
    void showHair(int item);
    void showPictures(const std::string& category, int item);

    const _ClientInfo* findGuest() const;
    _eSkinColor getOwnSkin() const;
    const Feature* findFace(_eSkinColor skin) const;
    void openEyes();
    void listenAsDoll();
    void listenAsGuest();
    void idle(const IdleHabits& habits);

    std::string m_name;
    ValueMap m_config;

    /// What is drawn in a slot, and for which category.
    struct SlotPicture {
        int number = 0;
        std::string category;
    };
    std::map<std::string, SlotPicture, std::less<>> m_slotPictures;
    /// The skeletons of the special items that are effects, by item; each is made on first use.
    std::map<int, RQSkeletonAnimation*> m_effects;
};

} // namespace vellory
