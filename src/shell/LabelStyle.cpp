#include "shell/LabelStyle.h"

namespace vellory {

void styleLabel(Label* label, const LabelStyle& style, bool chinese)
{
    if (!label)
        return;
    const FontSize size = chinese ? style.chinese : style.english;
    const float points = size.points + size.factor * label->getFontSize();
    label->setScale(style.scale);
    if (chinese)
        label->setFontSize(points);
    else
        label->setTTFConfig({kScriptFont, points});

    // A TrueType label measures its width after its scale, a system-font label before it.
    if (style.wrapWidth > 0)
        label->setDimensions(label->isTrueType() ? style.wrapWidth : style.wrapWidth / style.scale);
}

} // namespace vellory
