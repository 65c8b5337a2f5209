/*
 * Moves a band of light over a graphic by turning time into effectFactor and that factor into
 * coloured triangles. Update advances the factor only while the player runs, so other code can set
 * it directly when the player is off. AppendDrawCommands measures the graphic's rounded outline
 * across the band, cuts it with Clip into strips between opacity stops, and adds them as a single
 * command.
 */
#include "Engine/UI/ShineEffect.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "Engine/Core/GameObject.h"
#include "Engine/Time/Time.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/VectorSprites.h"

namespace Engine {

namespace {

struct Point {
    Vector2 local;
    float along;  // position across the band's direction
};

// The part of a convex polygon where along >= limit (keepAbove) or <= limit.
std::vector<Point> Clip(const std::vector<Point>& polygon, float limit, bool keepAbove) {
    std::vector<Point> kept;
    const auto inside = [&](const Point& p) { return keepAbove ? p.along >= limit : p.along <= limit; };
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Point& a = polygon[i];
        const Point& b = polygon[(i + 1) % polygon.size()];
        if (inside(a)) kept.push_back(a);
        if (inside(a) != inside(b)) {
            // The ends lie on different sides, so their along values differ and the division is
            // sound. From 2 to 6 with limit 3, t is 0.25.
            const float t = (limit - a.along) / (b.along - a.along);
            kept.push_back({Vector2::Lerp(a.local, b.local, t), limit});
        }
    }
    return kept;
}

}  // namespace

void ShineEffect::Play(bool loop) {
    effectPlayer.play = true;
    effectPlayer.loop = loop;
    elapsed = 0;
    effectFactor = 0;
}

void ShineEffect::Stop() {
    effectPlayer.play = false;
    effectFactor = 0;
}

void ShineEffect::Update() {
    if (!effectPlayer.play) return;
    elapsed += effectPlayer.ignoreTimeScale ? Time::unscaledDeltaTime() : Time::deltaTime();
    // A floor for the duration, as both fmod and the division below need a value above zero.
    const double sweep = std::max(1e-3f, effectPlayer.duration);
    double t = elapsed - effectPlayer.initialDelay;
    if (t < 0) {
        effectFactor = 0;
        return;
    }
    // Ends at 1, where the band is past the graphic and nothing is drawn.
    if (!effectPlayer.loop && t >= sweep) {
        effectFactor = 1;
        effectPlayer.play = false;
        return;
    }
    // One round is the sweep plus its pause. With duration 1 and loopDelay 0.5, t = 2.7 becomes
    // 1.2, which the next line caps at 1, so the band stays hidden until the next round.
    t = std::fmod(t, sweep + std::max(0.0f, effectPlayer.loopDelay));
    effectFactor = static_cast<float>(std::min(1.0, t / sweep));
}

void ShineEffect::AppendDrawCommands(const ScreenQuad& quad, float groupAlpha, DrawList& list) const {
    if (effectFactor <= 0 || effectFactor >= 1 || width <= 0 || quad.rectSize.x <= 0 || quad.rectSize.y <= 0) return;
    const Color32 tint = DrawColor(groupAlpha);
    const float peakShare = std::clamp(brightness * (1 + gloss), 0.0f, 1.0f);
    const float edgeShare = std::clamp(brightness, 0.0f, 1.0f);
    if (tint.a == 0 || peakShare <= 0) return;

    // The outline of the graphic under the band, rounded as it is.
    float radius = 0;
    if (const auto* image = gameObject()->GetComponent<Image>()) radius = image->cornerRadius;
    const Vector2 size = quad.rectSize;
    radius = std::clamp(radius, 0.0f, std::min(size.x, size.y) / 2);
    // The box is built at unit size and stretched by size below, so the radius is divided by each
    // side to come out round.
    const std::vector<Vector2> unit =
        VectorSprites::RoundedBox(0, 0, 1, 1, radius / size.x, radius / size.y, radius > 0 ? 5 : 1);

    const float angle = rotation * std::numbers::pi_v<float> / 180;
    // Across the band; the sweep runs from the left side to the right at the usual angles.
    const Vector2 across{std::sin(angle), -std::cos(angle)};
    std::vector<Point> outline;
    float low = 1e30f, high = -1e30f;
    for (const Vector2& u : unit) {
        const Vector2 local{quad.rectMin.x + u.x * size.x, quad.rectMin.y + u.y * size.y};
        const float along = local.x * across.x + local.y * across.y;
        low = std::min(low, along);
        high = std::max(high, along);
        outline.push_back({local, along});
    }
    const float half = width * (high - low) / 2;
    // Runs from low - half to high + half. With a span of 0 to 141 and width 0.25, half is about
    // 17.7 and the centre goes from -17.7 to 159.
    const float centre = low - half + effectFactor * (high - low + 2 * half);
    const float soft = std::clamp(softness, 0.0f, 1.0f) * half;

    // The band's opacity rises linearly over each soft edge to the core and
    // to the brighter middle, so each stretch is one convex strip.
    struct Stop {
        float along, share;
    };
    std::vector<Stop> stops;
    for (const Stop stop : {Stop{centre - half, 0}, Stop{centre - half + soft, edgeShare}, Stop{centre, peakShare},
                            Stop{centre + half - soft, edgeShare}, Stop{centre + half, 0}}) {
        // Fully soft edges meet at the middle: the brighter one stands.
        if (!stops.empty() && stop.along - stops.back().along <= 1e-4f) {
            // With softness 0 the transparent outer stop falls on the edge stop and takes its
            // share, which makes the hard edge.
            stops.back().share = std::max(stops.back().share, stop.share);
            continue;
        }
        stops.push_back(stop);
    }
    DrawCommand command;
    command.kind = DrawCommand::Kind::TRIANGLES;
    command.rect = quad.Bounds();
    for (std::size_t s = 0; s + 1 < stops.size(); ++s) {
        const Stop a = stops[s], b = stops[s + 1];
        const std::vector<Point> strip = Clip(Clip(outline, a.along, true), b.along, false);
        // This stretch of the band lies outside the outline or only touches it.
        if (strip.size() < 3) continue;
        std::vector<ScreenPoint> points;
        std::vector<Color32> colors;
        for (const Point& p : strip) {
            const Vector2 screen = quad.localToScreen.Apply(p.local);
            points.push_back({screen.x, screen.y});
            // Merged stops leave more than 1e-4 between neighbours, so this never divides by zero.
            // Neighbouring strips share a stop, so their opacity agrees along the seam.
            const float share = a.share + (b.share - a.share) * (p.along - a.along) / (b.along - a.along);
            colors.push_back({tint.r, tint.g, tint.b, static_cast<std::uint8_t>(std::clamp(share, 0.0f, 1.0f) * tint.a + 0.5f)});
        }
        // A fan from the first point covers the strip, because cutting a convex outline leaves it
        // convex.
        for (std::size_t i = 1; i + 1 < points.size(); ++i) {
            for (std::size_t k : {std::size_t{0}, i, i + 1}) {
                command.vertices.push_back(points[k]);
                command.vertexColors.push_back(colors[k]);
            }
        }
    }
    if (!command.vertices.empty()) list.commands.push_back(std::move(command));
}

}  // namespace Engine
