/*
 * Keeps drawings by sprite id in a registry belonging to the current runtime, and computes outline
 * points for shapes. Register and Find share that registry, while the shape functions hold no
 * state and return points in order around the outline, without repeating the first at the end.
 */
#include "Engine/UI/VectorSprites.h"

#include <cmath>
#include <numbers>
#include <utility>

#include "Engine/Core/Runtime.h"
#include "Engine/Text/TextUtil.h"

namespace Engine {

namespace {
VectorSprites::Registry* CurrentRegistry() {
    Runtime* runtime = Runtime::Current();
    return runtime != nullptr ? &runtime->GetExtension<VectorSprites::Registry>() : nullptr;
}
}  // namespace

void VectorSprites::Register(const std::string& spriteId, Drawing drawing) {
    // A second drawing under the same id replaces the first, and without a current runtime the
    // call does nothing.
    if (Registry* registry = CurrentRegistry()) registry->drawings[spriteId] = std::move(drawing);
}

const VectorSprites::Drawing* VectorSprites::Find(const std::string& spriteId) {
    if (spriteId.empty()) return nullptr;
    Runtime* runtime = Runtime::Current();
    const Registry* registry = runtime != nullptr ? runtime->FindExtension<Registry>() : nullptr;
    if (registry == nullptr) return nullptr;
    const auto found = registry->drawings.find(spriteId);
    // The pointer leads into the registry's own map, so the caller must not keep it beyond the
    // registry's life.
    return found != registry->drawings.end() ? &found->second : nullptr;
}

std::string VectorSprites::InlineSpriteId(int index) { return Text::Concat({"inline/", std::to_string(index)}); }

std::vector<Vector2> VectorSprites::Ellipse(float cx, float cy, float rx, float ry, int segments) {
    std::vector<Vector2> points;
    for (int i = 0; i < segments; ++i) {
        // Four segments give 0, 90, 180 and 270 degrees; a count of zero gives no points.
        const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(segments);
        points.push_back({cx + rx * std::cos(angle), cy + ry * std::sin(angle)});
    }
    return points;
}

std::vector<Vector2> VectorSprites::RoundedBox(float x0, float y0, float x1, float y1, float rx, float ry, int cornerPoints) {
    std::vector<Vector2> points;
    const Vector2 centres[4] = {{x1 - rx, y0 + ry}, {x1 - rx, y1 - ry}, {x0 + rx, y1 - ry}, {x0 + rx, y0 + ry}};
    for (int corner = 0; corner < 4; ++corner) {
        for (int i = 0; i <= cornerPoints; ++i) {
            // Corner 0 sweeps from -90 to 0 degrees and each later one starts a quarter turn on,
            // in step with the order of centres. Both ends are included, so 4 corner points make 5
            // per corner and 20 in total. cornerPoints is a divisor and must be at least 1.
            const float angle = std::numbers::pi_v<float> / 2 *
                                (static_cast<float>(corner) - 1 + static_cast<float>(i) / static_cast<float>(cornerPoints));
            points.push_back({centres[corner].x + rx * std::cos(angle), centres[corner].y + ry * std::sin(angle)});
        }
    }
    return points;
}

std::vector<Vector2> VectorSprites::Stroke(Vector2 a, Vector2 b, float width) {
    const float length = std::hypot(b.x - a.x, b.y - a.y);
    // Points that coincide have no direction to set the width across; the negated test also
    // catches NaN.
    if (!(length > 0)) return {};
    // Half the width, at right angles to the line: from (0, 0) to (10, 0) at width 4 the offset is
    // (0, 2), so the corners lie at y = 2 and y = -2.
    const float nx = -(b.y - a.y) / length * width / 2;
    const float ny = (b.x - a.x) / length * width / 2;
    return {{a.x + nx, a.y + ny}, {a.x - nx, a.y - ny}, {b.x - nx, b.y - ny}, {b.x + nx, b.y + ny}};
}

}  // namespace Engine
