// The faces of the guests and the owner: the picture numbers of their parts, and the hair they come with.
#pragma once

#include "content/SkinColor.h"
#include "content/tables/ConfigDataTemplate.h"

#include <string>

namespace vellory {

struct Feature {
    std::string key;
    int eyelidNumber;
    int eyebrowNumber;
    int eyeNumber;
    int mouthNumber;
    int defaultHair;

    static void InitData();
    /// The key of guest face 1 to 3, such as "y02".
    static std::string guestKey(_eSkinColor skin, int face);
    static std::string ownerKey(_eSkinColor skin);
};

} // namespace vellory
