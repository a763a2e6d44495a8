// The rating gift box, the big more-games button, and the online parameters that steer them.
#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/WeakPtr.h"

#include <cstdint>
#include <optional>

namespace vellory {

class Node;
class RQLayer;
class RQSkeletonAnimation;

/// The player has been sent to the store page from the gift box and has not come back yet.
inline bool g_is5StarsRate = false;
inline bool g_isGameInBackGround = false;

struct CommonWithNewFunction {
    /// Posted when the player returns after long enough on the store page to have rated the game.
    static constexpr const char* kRatingClosedEvent = "qv5StarsRateClosedNotif";

    static bool isRate5();
    static void setRate5(bool rated);
    static void setRate5EnterBackground() { g_isGameInBackGround = true; }
    static void setRate5WillEnterForeground(std::int64_t backgroundTimeMs);

    static bool isShow5RateButton();
    static int get5StarsRateCloseButtonTime();
    static bool isShowRateSkeleton() { return !isRate5() && isShow5RateButton(); }
    /// Moves the gift box into the layer and wires it up. Null, with the box hidden, when it is not to be shown.
    static RQSkeletonAnimation* initRate5Button(RQSkeletonAnimation* skeleton, const Rect& rect, RQLayer* layer);

    static void changeParent(Node* node, Node* newParent);

    static bool isShowBigMoreGameButton();
    /// The margins count from the edges that `side` (1 left, 2 right) and `corner` (1 top, 2 bottom) name.
    static void showBigMoreGameButton(Node* node, int x, int y, int side, int corner, bool flag, bool raiseAboveBanner);
    static void hideBigMoreGameButton();
    static void resumeshowBigMoreGameButton();

private:
    struct MoreGameProperty {
        WeakPtr<Node> node;
        int x, y, side, corner;
        bool flag, raiseAboveBanner;
    };

    static inline std::optional<MoreGameProperty> s_moreGameProperty;
};

} // namespace vellory
