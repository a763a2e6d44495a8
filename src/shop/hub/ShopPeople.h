// The owner and the guests who wait in the shop, with the ideas that pop up over their heads.
#pragma once

#include "shell/PBase.h"
#include "shop/model/Model.h"

namespace vellory {

class ShopPeople {
public:
    explicit ShopPeople(PBase& scene) : m_scene(scene) {}

    /// Queues the skeletons of the guests who are still waiting.
    static void preloadGuests();

    /// Brings in the guests who are still waiting, with the guide that their number calls for.
    void initClients();
    void initMaster();

    Model& getOwner() const { return *m_owner; }
    void setVisible(bool visible);
    /// Takes whoever stands at the touch to the dressing room.
    void dressWhoeverIsAt(const Touch& touch);

private:
    struct Person {
        std::string name;
        Model* model;
    };

    void welcome(const std::string& name, Model& model, Node& place);
    void initIdea(const std::string& name);
    void showIdea(RQSkeletonAnimation& bubble);
    std::string pickWish(const std::string& name) const;

    PBase& m_scene;
    Model* m_owner = nullptr;
    std::vector<Person> m_people;
};

/// Sends a model to the dressing room or the contest; the stars that she earns will fly home from the touch.
void goDressing(GameNumber scene, const std::string& modelName, Vec2 touch);

} // namespace vellory
