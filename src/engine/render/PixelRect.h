// A rectangle of whole pixels.
#pragma once

#include <algorithm>

namespace vellory {

struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    int right() const { return x + width; }
    int end() const { return y + height; }
    bool isEmpty() const { return width <= 0 || height <= 0; }

    /// The zero rectangle when the two do not meet.
    PixelRect intersection(const PixelRect& other) const
    {
        const int left = std::max(x, other.x);
        const int first = std::max(y, other.y);
        const PixelRect common{left, first, std::min(right(), other.right()) - left,
                               std::min(end(), other.end()) - first};
        return common.isEmpty() ? PixelRect{} : common;
    }

    bool operator==(const PixelRect&) const = default;
};

} // namespace vellory
