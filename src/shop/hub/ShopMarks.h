// What the shop shows of the player's standing: the crown on her portrait, the badges by the trophy, and the marks
// and voices that point out something new.
#pragma once

namespace vellory {

class RQLayerJson;

void updateHeadCrown(const RQLayerJson& room);
void updatePortaritMark(const RQLayerJson& room);
/// Says so, now and then, when an achievement waits to be claimed.
void mentionClaimableAchievement();

} // namespace vellory
