/*
 * Blends a material's colour towards its pulse colour by a sine of a global shader value, so a
 * value of 0 shows the halfway mix.
 */
#include "Engine/World/Material.h"

#include <cmath>

#include "Engine/Render/ShaderGlobals.h"

namespace Engine {

Color32 Material::CurrentColor() const {
    if (pulseProperty.empty()) return color;
    const float weight = 0.5f + 0.5f * std::sin(Shader::GetGlobalFloat(Shader::PropertyToID(pulseProperty)) * pulseRate);
    const auto mix = [weight](std::uint8_t a, std::uint8_t b) {
        // Float arithmetic lets a channel fall as well as rise before rounding.
        return static_cast<std::uint8_t>(std::lround(static_cast<float>(a) + (static_cast<float>(b) - static_cast<float>(a)) * weight));
    };
    return {mix(color.r, pulseColor.r), mix(color.g, pulseColor.g), mix(color.b, pulseColor.b), mix(color.a, pulseColor.a)};
}

}  // namespace Engine
