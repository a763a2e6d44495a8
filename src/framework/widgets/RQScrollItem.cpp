/*
 * Wraps a framework node, or a sprite for each picture file, as list entries. A file that yields
 * no sprite is skipped.
 */
#include "framework/widgets/RQScrollItem.h"

#include "framework/widgets/RQSprite.h"

namespace vellory {

RQScrollItem* RQScrollItem::create(RQBase* content, float width, float height)
{
    return content ? makeAutoreleased<RQScrollItem>(*content, Size{width, height}) : nullptr;
}

RQScrollItem::List RQScrollItem::create(const std::vector<std::string>& files, float x, float y, float scale)
{
    List items;
    for (const std::string& file : files) {
        if (RQSprite* sprite = RQSprite::create(file)) {
            // Counts only the sprites made so far, so tags stay consecutive and equal the index in
            // the returned list.
            sprite->setTag(static_cast<int>(items.size()));
            sprite->setPosition({x, y});
            sprite->setScale(scale);
            items.emplace_back(create(sprite, sprite->getContentScaleSize()));
        }
    }
    return items;
}

} // namespace vellory
