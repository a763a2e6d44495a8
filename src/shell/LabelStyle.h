// How labels are lettered in the two languages. They are set at twice their size and shown at half scale, for
// crispness.
#pragma once

#include "content/tables/ConfigLanguageSetting.h"
#include "engine/text/Label.h"

namespace vellory {

inline constexpr const char* kScriptFont = "fonts/Monotype Corsiva.TTF";

/// A font size: outright, as in `60`, or from the label's own, as in `times(1.5f)`.
struct FontSize {
    constexpr FontSize(float outright, float ofOwn = 0) : points(outright), factor(ofOwn) {}

    float points;
    float factor;
};

constexpr FontSize times(float factor)
{
    return {0, factor};
}

struct LabelStyle {
    FontSize english = times(2); ///< in the script face
    FontSize chinese = times(2); ///< in the label's own font
    float scale = 0.5f;
    /// Wraps the lines at this width as it is shown, after the scale; 0 leaves the label's wrapping alone.
    float wrapWidth = 0;
};

/// Does nothing to a null label. A size given with `times` grows at every call, so style a label once.
void styleLabel(Label* label, const LabelStyle& style = {}, bool chinese = isChinese());

} // namespace vellory
