// The seven shader sprites that combine their picture with a mask picture. They differ in one formula each.
#pragma once

#include "framework/shaders/RQSpriteShader.h"

namespace vellory {

/// Takes the mask's hue.
class RQSpriteShaderHue : public RQSpriteShaderKind<RQSpriteShaderHue> {
protected:
    std::string_view getShaderName() const override { return "hue"; }
    std::string getShaderFrag() const override;
};

/// Takes the mask's saturation.
class RQSpriteShaderSaturation : public RQSpriteShaderKind<RQSpriteShaderSaturation> {
protected:
    std::string_view getShaderName() const override { return "saturation"; }
    std::string getShaderFrag() const override;
};

/// Takes the mask's lightness.
class RQSpriteShaderLuminosity : public RQSpriteShaderKind<RQSpriteShaderLuminosity> {
protected:
    std::string_view getShaderName() const override { return "luminosity"; }
    std::string getShaderFrag() const override;
};

/// Takes the mask's hue and saturation.
class RQSpriteShaderColor : public RQSpriteShaderKind<RQSpriteShaderColor> {
protected:
    std::string_view getShaderName() const override { return "color"; }
    std::string getShaderFrag() const override;
};

/// Darkens: the product of the two pictures, whatever the name suggests.
class RQSpriteShaderScreen : public RQSpriteShaderKind<RQSpriteShaderScreen> {
protected:
    std::string_view getShaderName() const override { return "screen"; }
    std::string getShaderFrag() const override;
};

/// Lightens: the inverse of the product of the inverses, whatever the name suggests.
class RQSpriteShaderMultiply : public RQSpriteShaderKind<RQSpriteShaderMultiply> {
protected:
    std::string_view getShaderName() const override { return "multiply"; }
    std::string getShaderFrag() const override;
};

/// Darkens where the picture is dark and lightens where it is light.
class RQSpriteShaderOverlay : public RQSpriteShaderKind<RQSpriteShaderOverlay> {
protected:
    std::string_view getShaderName() const override { return "overlay"; }
    std::string getShaderFrag() const override;
};

} // namespace vellory
