// One skeleton's data and atlas, loaded once and shared by every node that shows it.
#pragma once

#include "engine/skeleton/SkeletonData.h"

namespace vellory {

class RQSkeletonData : public Ref {
public:
    RQSkeletonData(const SkeletonData& data, const Atlas& atlas) : m_data(&data), m_atlas(&atlas) {}

    const SkeletonData& getSkeletonData() const { return *m_data; }
    const Atlas& getAtlas() const { return *m_atlas; }

private:
    RefPtr<const SkeletonData> m_data;
    RefPtr<const Atlas> m_atlas;
};

} // namespace vellory
