// The pieces from which the dressing room and the contest both build their results.
#pragma once

#include "engine/scene/ProgressTimer.h"
#include "shell/LabelStyle.h"

namespace vellory {

class Label;
class RQSprite;

enum class BarGrowth { Upwards, Rightwards };

/// An empty bar with the sprite's picture, place and z-order, beside it in its parent. The sprite is hidden.
ProgressTimer* replaceWithBar(Sprite& sprite, BarGrowth growth);

/// The marker that shows on a bar what a skill has added: a level line, and "skill + 2000" lettered from that size.
RQSprite* createSkillLine();
Label* createSkillLabel(int bonus, float size, const LabelStyle& style = {});

/// Plays the result's music, and has the scene stop it ten seconds later.
void playResultMusic(Node& scene);

} // namespace vellory
