#include "engine/scene/SpriteFrameCache.h"

#include "engine/core/Immortal.h"
#include "engine/core/Log.h"
#include "engine/core/Numbers.h"
#include "engine/files/Plist.h"
#include "engine/render/TextureCache.h"

#include <array>

namespace vellory {

namespace {

/// The numbers of a text such as "{{1,2},{3,4}}", in order; 0 for those that it lacks.
std::array<float, 4> numbersIn(const Value& value)
{
    constexpr std::string_view kPunctuation = "{}, ";
    const std::string text = value.asString();
    std::array<float, 4> numbers{};
    std::size_t at = 0;
    for (float& number : numbers) {
        at = text.find_first_not_of(kPunctuation, at);
        if (at == std::string::npos)
            break;
        number = toFloat(std::string_view(text).substr(at));
        at = text.find_first_of(kPunctuation, at);
    }
    return numbers;
}

RefPtr<SpriteFrame> readFrame(const Value& description, Texture* sheet)
{
    const auto rect = numbersIn(description["frame"]);
    const auto offset = numbersIn(description["offset"]);
    const auto source = numbersIn(description["sourceSize"]);
    auto frame = makeRef<SpriteFrame>();
    frame->texture = sheet;
    frame->rect = {rect[0], rect[1], rect[2], rect[3]};
    frame->rotated = description["rotated"].asBool();
    frame->offset = {offset[0], offset[1]};
    frame->sourceSize = {source[0], source[1]};
    return frame;
}

} // namespace

SpriteFrameCache& SpriteFrameCache::getInstance()
{
    return immortal<SpriteFrameCache>();
}

bool SpriteFrameCache::addSheet(const std::string& plistPath, const std::string& picturePath)
{
    const std::optional<ValueMap> sheet = Plist::read(plistPath);
    if (!sheet)
        return false;
    const ValueMap& frames = valueAt(*sheet, "frames").asMap();
    if (frames.empty()) {
        Log::error("sprite sheets", "{} lists no frames", plistPath);
        return false;
    }
    const RefPtr<Texture> texture = TextureCache::getInstance().load(picturePath);
    if (!texture)
        return false;
    for (const auto& [name, description] : frames)
        m_frames[name] = readFrame(description, texture);
    return true;
}

SpriteFrame* SpriteFrameCache::find(const std::string& name) const
{
    const auto found = m_frames.find(name);
    return found == m_frames.end() ? nullptr : found->second.get();
}

// A sheet stays whole for as long as any of it is on show, since buttons swap to its other frames by name.
void SpriteFrameCache::removeUnused()
{
    std::unordered_map<const Texture*, int> foreignHolders;
    for (const auto& [name, frame] : m_frames) {
        // One hold on the sheet is the texture cache's, and each idle frame has another.
        int& holders =
            foreignHolders.try_emplace(frame->texture, frame->texture->getReferenceCount() - 1).first->second;
        holders -= frame->getReferenceCount() == 1 ? 1 : 0;
    }
    std::erase_if(m_frames, [&](const auto& entry) { return foreignHolders[entry.second->texture] <= 0; });
}

} // namespace vellory
