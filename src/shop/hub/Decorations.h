// What the decorations cost, and how they show in the room.
#pragma once

#include <string>
#include <vector>

namespace vellory {

struct MainItems;
class RQLayerJson;
class RQSprite;

/// The stars to pay for a piece now, after what the player's skill saves; 0 when it is hers or has become free.
int priceToPay(const MainItems& piece);

/// Shows the piece as the player left it.
void restoreDecoration(const RQLayerJson& room, const MainItems& piece);
/// Puts an addition out or away, or gives a fixed piece this look, and remembers it. Returns the piece's main part.
RQSprite& placeDecoration(const RQLayerJson& room, const MainItems& piece);

/// The piece's picture in the decoration list.
std::string iconPicture(const MainItems& piece);
/// What the shop shows of its decorations as the player left them, with every piece's icon.
std::vector<std::string> decorationPictures();

} // namespace vellory
