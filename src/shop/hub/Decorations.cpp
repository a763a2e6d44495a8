#include "shop/hub/Decorations.h"

#include "content/profile/UserInfo.h"
#include "content/tables/Cells.h"
#include "content/tables/MainItems.h"
#include "framework/documents/RQLayerJson.h"
#include "framework/widgets/RQSprite.h"

#include <fmt/core.h>

namespace vellory {

namespace {

RQSprite& mainPartOf(const RQLayerJson& room, const MainItems& piece)
{
    return *room.getSubSprite(cells::item(piece.slotName, 1));
}

void showParts(const RQLayerJson& room, const MainItems& piece, bool placed)
{
    int position = 0;
    for (const std::string& name : cells::items(piece.slotName)) {
        RQSprite& part = *room.getSubSprite(name);
        const std::string look = cells::item(piece.nodeName, ++position);
        if (piece.group == MainItems::kAddition)
            part.setVisible(placed);
        else if (placed)
            part.loadSpriteTexture(fmt::format("game/p001_main/up/{}.png", look));
    }
}

} // namespace

int priceToPay(const MainItems& piece)
{
    const UserInfo& profile = *UserInfo::getInstance();
    return profile.isDecorationEarned(piece) ? 0 : std::max(piece.price - profile.getItemSavedStars(), 0);
}

void restoreDecoration(const RQLayerJson& room, const MainItems& piece)
{
    showParts(room, piece, UserInfo::getItemSelectedName(piece.slotName) == piece.nodeName);
}

RQSprite& placeDecoration(const RQLayerJson& room, const MainItems& piece)
{
    RQSprite& mainPart = mainPartOf(room, piece);
    const bool placed = piece.group == MainItems::kLook || !mainPart.isVisible();
    showParts(room, piece, placed);
    UserInfo::setItemSelectedName(piece.slotName, placed ? piece.nodeName : "");
    return mainPart;
}

} // namespace vellory
