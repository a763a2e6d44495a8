/*
 * Turns numeric blend codes into factors, replacing those that do not fit.
 */
#include "engine/render/BlendFunc.h"

namespace vellory {

namespace {

BlendFactor factorFor(int code, BlendFactor highest, BlendFactor fallback)
{
    const auto factor = static_cast<BlendFactor>(code);
    const bool isConstant = factor == BlendFactor::Zero || factor == BlendFactor::One;
    // Zero and One lie apart from the others, so 500 falls back. 776 passes as a source but
    // exceeds the destination's highest.
    return isConstant || (factor >= BlendFactor::SourceColor && factor <= highest) ? factor : fallback;
}

} // namespace

BlendFunc BlendFunc::fromCodes(int source, int destination)
{
    return {factorFor(source, BlendFactor::SourceAlphaSaturate, kBlendPremultiplied.source),
            factorFor(destination, BlendFactor::OneMinusDestinationColor, kBlendPremultiplied.destination)};
}

} // namespace vellory
