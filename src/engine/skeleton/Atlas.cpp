/*
 * Parses the text that places pictures on pages. Reader goes line by line: the first line after a
 * blank one names a page, a line without a colon starts a region on that page, and a line with one
 * sets a field of that region. The current page and region are the state kept between lines.
 * Regions are checked against their pages only at the end, when all their fields are known.
 */
#include "engine/skeleton/Atlas.h"

#include "engine/core/Log.h"
#include "engine/files/FileUtils.h"
#include "engine/skeleton/SlotTextureRegistry.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

namespace vellory {
namespace {

std::string_view trimmed(std::string_view text)
{
    constexpr std::string_view kSpaces = " \t\r";
    // Text of nothing but spaces comes out empty: this search gives npos, which is cut down to the
    // size, and the next gives npos too, where npos + 1 is 0.
    text.remove_prefix(std::min(text.find_first_not_of(kSpaces), text.size()));
    return text.substr(0, text.find_last_not_of(kSpaces) + 1);
}

/// Takes what comes before `separator`, and the separator, off the front of `text`.
std::string_view takeUpTo(std::string_view& text, char separator)
{
    const std::string_view piece = text.substr(0, text.find(separator));
    text.remove_prefix(std::min(piece.size() + 1, text.size()));
    return piece;
}

bool readPixels(std::string_view text, int& pixels)
{
    float number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole text has to be a number. The comparison is negated so that NaN fails as well. A
    // fraction is cut off below: 12.7 becomes 12.
    if (error != std::errc() || end != text.data() + text.size() || !(std::abs(number) <= Image::kMaxSide))
        return false;
    pixels = static_cast<int>(number);
    return true;
}

bool readPair(std::string_view text, int& first, int& second)
{
    // The order matters: the first call takes the front and the comma off `text`, and the second
    // reads what is left.
    return readPixels(trimmed(takeUpTo(text, ',')), first) && readPixels(trimmed(text), second);
}

// False for a value that cannot be used, which fails the whole atlas. Unknown keys are passed
// over.
bool readField(AtlasRegion& region, std::string_view key, std::string_view value)
{
    if (key == "xy")
        return readPair(value, region.area.x, region.area.y);
    if (key == "size")
        return readPair(value, region.area.width, region.area.height);
    if (key == "rotate")
        return value == "false";
    if (key == "blank" && value == "true")
        region.page.reset();
    if (key == "orig") {
        int width = 0;
        int height = 0;
        if (!readPair(value, width, height))
            return false;
        // A negative height, as in "64, -64", marks a picture stored upside down, and toPage()
        // then turns v round.
        region.upsideDown = height < 0;
    }
    return true;
}

bool liesOnItsPage(const AtlasRegion& region)
{
    if (region.area.isEmpty())
        return false;
    return !region.page ||
           region.area.intersection({0, 0, region.page->getWidth(), region.page->getHeight()}) == region.area;
}

} // namespace

class Atlas::Reader {
public:
    Reader(std::string folder, std::string name) : m_folder(std::move(folder)), m_name(std::move(name)) {}

    RefPtr<Atlas> read(std::string_view text)
    {
        while (!text.empty())
            if (!readLine(trimmed(takeUpTo(text, '\n'))))
                return nullptr;
        if (m_atlas->m_regions.empty() && !m_page) {
            complain("it is empty");
            return nullptr;
        }
        for (const auto& [name, region] : m_atlas->m_regions)
            if (!liesOnItsPage(*region)) {
                complain(name + " does not lie on its page");
                return nullptr;
            }
        return m_atlas;
    }

private:
    bool readLine(std::string_view line)
    {
        if (line.empty()) {
            m_page.reset();
            // Otherwise the fields of the next page would be taken for those of this region.
            m_region.reset();
            return true;
        }
        if (!m_page) {
            m_page = SlotTextureRegistry::findOrLoad(m_folder + std::string(line));
            return m_page != nullptr; // the texture cache has logged a failure
        }
        if (line.find(':') == std::string_view::npos) {
            // A name that comes again replaces the earlier region.
            m_region = m_atlas->m_regions[std::string(line)] = makeRef<AtlasRegion>();
            m_region->page = m_page;
            return true;
        }
        std::string_view value = line;
        const std::string_view key = takeUpTo(value, ':');
        // Fields that come before a page's first region find no region set and are skipped.
        if (m_region && !readField(*m_region, key, trimmed(value))) {
            complain(line);
            return false;
        }
        return true;
    }

    void complain(std::string_view reason) const { Log::error("skeleton", "bad atlas {}: {}", m_name, reason); }

    std::string m_folder;
    std::string m_name;
    RefPtr<Atlas> m_atlas = makeRef<Atlas>();
    RefPtr<Texture> m_page;
    RefPtr<AtlasRegion> m_region;
};

// Needs a page, so it is not for blank regions. With an area that starts at x 10 and is 50 wide on
// a page 100 wide, u 0.5 gives (10 + 25) / 100 = 0.35.
Vec2 AtlasRegion::toPage(Vec2 uv) const
{
    const Vec2 upright{uv.x, upsideDown ? 1 - uv.y : uv.y};
    return (Vec2(area.x, area.y) + upright * Vec2(area.width, area.height)) / page->getContentSize().toVec2();
}

RefPtr<Atlas> Atlas::load(const std::string& path)
{
    const std::optional<std::string> text = FileUtils::read(path);
    return text ? Reader(path.substr(0, path.rfind('/') + 1), path).read(*text) : nullptr;
}

RefPtr<Atlas> Atlas::parse(std::string_view text, const std::string& folder)
{
    return Reader(folder, "text").read(text);
}

const AtlasRegion* Atlas::findRegion(std::string_view name) const
{
    const auto found = m_regions.find(name);
    return found == m_regions.end() ? nullptr : found->second.get();
}

} // namespace vellory
