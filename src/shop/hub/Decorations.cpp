/*
 * Links the table of decorations, the player's saved choices and the room's sprites. A piece may
 * cover several sprites: its slot cell lists their names and its node cell the matching looks,
 * paired by position. Restoring applies the saved choice, whereas placing changes both the room
 * and the saved choice.
 */
#include "shop/hub/Decorations.h"

#include "content/profile/UserInfo.h"
#include "content/tables/Cells.h"
#include "content/tables/MainItems.h"
#include "framework/documents/RQLayerJson.h"
#include "framework/widgets/RQSprite.h"

#include <fmt/core.h>

namespace vellory {

namespace {

std::string lookPicture(const std::string& look)
{
    return fmt::format("game/p001_main/up/{}.png", look);
}

bool isPlaced(const MainItems& piece)
{
    // Compares the whole cell, so a piece of several parts is placed or not as one.
    return UserInfo::getItemSelectedName(piece.slotName) == piece.nodeName;
}

RQSprite& mainPartOf(const RQLayerJson& room, const MainItems& piece)
{
    return *room.getSubSprite(cells::item(piece.slotName, 1));
}

/// Each part of the piece's place, with the part of this look that goes there.
template <class Visit>
void forEachPart(const MainItems& piece, Visit visit)
{
    int position = 0;
    for (const std::string& name : cells::items(piece.slotName))
        visit(name, cells::item(piece.nodeName, ++position));
}

void showParts(const RQLayerJson& room, const MainItems& piece, bool placed)
{
    forEachPart(piece, [&](const std::string& name, const std::string& look) {
        RQSprite& part = *room.getSubSprite(name);
        // An addition is shown or hidden. Any other piece only swaps its picture when placed,
        // since hiding it, or loading looks not chosen, would spoil what another piece put there.
        if (piece.group == MainItems::kAddition)
            part.setVisible(placed);
        else if (placed)
            part.loadSpriteTexture(lookPicture(look));
    });
}

} // namespace

int priceToPay(const MainItems& piece)
{
    const UserInfo& profile = *UserInfo::getInstance();
    // Never below 0: with 80 stars saved, a piece of 300 costs 220 and one of 50 is free.
    return profile.isDecorationEarned(piece) ? 0 : std::max(piece.price - profile.getItemSavedStars(), 0);
}

void restoreDecoration(const RQLayerJson& room, const MainItems& piece)
{
    showParts(room, piece, isPlaced(piece));
}

RQSprite& placeDecoration(const RQLayerJson& room, const MainItems& piece)
{
    RQSprite& mainPart = mainPartOf(room, piece);
    // Read before showParts changes the visibility. A look is put on every time, while choosing a
    // visible addition again puts it away.
    const bool placed = piece.group == MainItems::kLook || !mainPart.isVisible();
    showParts(room, piece, placed);
    UserInfo::setItemSelectedName(piece.slotName, placed ? piece.nodeName : "");
    return mainPart;
}

std::string iconPicture(const MainItems& piece)
{
    return fmt::format("game/p001_main/scene_icon/{}.png", cells::item(piece.nodeName, 1));
}

std::vector<std::string> decorationPictures()
{
    std::vector<std::string> pictures;
    for (int number = 1; number <= MainItems::kCount; ++number) {
        const MainItems& piece = *MainItems::find(number);
        pictures.push_back(iconPicture(piece));
        // Additions bring no look picture, because showParts only toggles their sprites.
        if (piece.group != MainItems::kAddition && isPlaced(piece))
            forEachPart(piece,
                        [&](const std::string&, const std::string& look) { pictures.push_back(lookPicture(look)); });
    }
    return pictures;
}

} // namespace vellory
