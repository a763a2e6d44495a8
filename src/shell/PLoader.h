// The scene registry. Each scene's source holds one static PLoader, so that scenes know each other only by number.
#pragma once

#include "content/GameNumber.h"

namespace vellory {

class Node;

class PLoader {
public:
    /// Returns the scene's root layer, initialised and autoreleased.
    using CreateScene = Node* (*)(void* data);
    /// Queues the scene's documents and skeletons on the preloader.
    using AsyncLoadScene = void (*)();

    /// The first registration of a number wins.
    PLoader(GameNumber number, CreateScene create, AsyncLoadScene asyncLoad = nullptr);

    /// Null for a number that is not registered.
    static const PLoader* getLoader(GameNumber number);

    GameNumber getGameNumber() const { return m_number; }
    CreateScene getCreateSceneSelector() const { return m_create; }
    AsyncLoadScene getAsyncLoadSceneSelector() const { return m_asyncLoad; }

private:
    GameNumber m_number;
    CreateScene m_create;
    AsyncLoadScene m_asyncLoad;
};

} // namespace vellory
