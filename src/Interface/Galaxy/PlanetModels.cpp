/*
 * Turns a planet index into a look and a coloured mesh. LookOf wraps the index into a fixed table,
 * and BuildPlanetMesh seeds a noise field and a set of craters from the same index, so equal
 * indices give equal meshes. It builds a subdivided icosahedron, asks SurfaceColor for one flat
 * colour per triangle, and appends a ring when the look has one. Throughout, faceColors runs
 * parallel to the mesh's triangles: whatever adds a triangle must push its colour in the same
 * order.
 */
#include "Interface/Galaxy/PlanetModels.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <numbers>
#include <utility>
#include <vector>

#include "Engine/Time/Random.h"

namespace Ondara::PlanetModels {

namespace {

using Engine::Color32;
using Engine::Vector3;

constexpr float RADIUS = 0.5f;
constexpr int SUBDIVISIONS = 2;  // 320 faces: round enough, still faceted
constexpr int RING_SEGMENTS = 48;

// Builds an opaque colour. The casts keep the low eight bits, so arguments belong in 0 to 255; 256
// would become 0.
constexpr Color32 C(int r, int g, int b) {
    return {static_cast<std::uint8_t>(r), static_cast<std::uint8_t>(g), static_cast<std::uint8_t>(b), 255};
}

// Each row follows the field order of PlanetLook: style, base, second, accent, ring, ringColor,
// glow, tiltDegrees. Rows without a ring leave ringColor empty, as AddRing is not called for them.
// Changing the number of rows moves the point where LookOf starts over.
const std::array<PlanetLook, 20> LOOKS = {{
    {Style::OCEAN, C(38, 104, 200), C(88, 166, 82), C(236, 242, 250), false, {}, C(110, 180, 255), 20},
    {Style::ROCKY, C(178, 184, 198), C(150, 156, 174), C(104, 108, 126), false, {}, C(200, 210, 240), 8},
    {Style::ROCKY, C(122, 186, 150), C(96, 160, 126), C(66, 118, 98), false, {}, C(130, 240, 200), 14},
    {Style::BANDED, C(224, 196, 122), C(196, 164, 98), C(246, 226, 170), true, C(236, 214, 160), C(255, 220, 140), 22},
    {Style::ICY, C(196, 156, 214), C(232, 214, 244), C(150, 110, 180), false, {}, C(220, 170, 255), 12},
    {Style::LAVA, C(64, 44, 54), C(255, 128, 40), C(104, 70, 72), false, {}, C(255, 130, 60), 16},
    {Style::BANDED, C(86, 146, 222), C(144, 204, 244), C(58, 98, 182), true, C(170, 210, 250), C(120, 190, 255), 26},
    {Style::ROCKY, C(194, 96, 64), C(164, 74, 52), C(232, 150, 100), false, {}, C(255, 140, 100), 10},
    {Style::ICY, C(196, 228, 240), C(244, 250, 255), C(130, 182, 212), false, {}, C(180, 240, 255), 18},
    {Style::LAVA, C(82, 32, 34), C(255, 84, 34), C(130, 54, 44), false, {}, C(255, 90, 60), 14},
    {Style::BANDED, C(240, 168, 150), C(220, 128, 122), C(250, 212, 172), true, C(250, 200, 190), C(255, 170, 170), 24},
    {Style::ICY, C(168, 198, 232), C(226, 238, 252), C(110, 146, 200), false, {}, C(170, 210, 255), 8},
    {Style::OCEAN, C(36, 148, 138), C(204, 190, 118), C(230, 246, 240), false, {}, C(120, 240, 220), 20},
    {Style::BANDED, C(242, 202, 92), C(222, 158, 62), C(255, 232, 156), false, {}, C(255, 210, 110), 12},
    {Style::ROCKY, C(114, 92, 154), C(92, 74, 130), C(160, 140, 200), false, {}, C(180, 150, 255), 16},
    {Style::BANDED, C(120, 200, 122), C(80, 160, 100), C(190, 236, 170), true, C(190, 230, 170), C(150, 255, 160), 28},
    {Style::LAVA, C(52, 42, 74), C(90, 230, 255), C(84, 70, 110), false, {}, C(100, 220, 255), 18},
    {Style::ICY, C(250, 238, 206), C(255, 250, 236), C(222, 196, 140), false, {}, C(255, 240, 190), 10},
    {Style::ROCKY, C(152, 112, 82), C(126, 90, 66), C(196, 156, 112), false, {}, C(230, 180, 130), 14},
    {Style::OCEAN, C(92, 62, 176), C(250, 190, 92), C(255, 240, 214), true, C(255, 212, 120), C(200, 150, 255), 22},
}};

// Linear blend from a (t = 0) to b (t = 1), with the result opaque whatever alpha came in. A
// channel going from 100 to 200 at t = 0.25 gives 125.
Color32 Mix(Color32 a, Color32 b, float t) {
    auto channel = [t](std::uint8_t x, std::uint8_t y) {
        // The clamp comes before the cast because converting an out-of-range float to an 8-bit
        // integer is undefined.
        return static_cast<std::uint8_t>(std::clamp(static_cast<float>(x) + (static_cast<float>(y) - x) * t, 0.0f, 255.0f));
    };
    return {channel(a.r, b.r), channel(a.g, b.g), channel(a.b, b.b), 255};
}

// A smooth pseudo-random field over space, the same for a seed: each lattice
// corner draws a value from its own hash, blended across the cell.
class Noise {
public:
    explicit Noise(std::uint32_t seed) : seed(seed) {}

    // Trilinear blend of the eight lattice values around p. The eight weights sum to 1, so the
    // result stays within the lattice's range of 0 to 1.
    float At(Vector3 p) const {
        // Floor, not a plain cast, because truncation rounds towards zero and would give negative
        // coordinates the wrong cell: -0.3 belongs to cell -1 with an offset of 0.7.
        const float fx = std::floor(p.x), fy = std::floor(p.y), fz = std::floor(p.z);
        const int x = static_cast<int>(fx), y = static_cast<int>(fy), z = static_cast<int>(fz);
        const float tx = Smooth(p.x - fx), ty = Smooth(p.y - fy), tz = Smooth(p.z - fz);
        float value = 0;
        for (int corner = 0; corner < 8; ++corner) {
            // The three bits of corner pick the near or far side on each axis: corner 5 is binary
            // 101, so dx = 1, dy = 0, dz = 1.
            const int dx = corner & 1, dy = (corner >> 1) & 1, dz = (corner >> 2) & 1;
            const float weight = (dx ? tx : 1 - tx) * (dy ? ty : 1 - ty) * (dz ? tz : 1 - tz);
            value += weight * Lattice(x + dx, y + dy, z + dz);
        }
        return value;
    }
    // Two octaves, in [0, 1].
    float Fractal(Vector3 p) const { return (At(p * 2.2f) * 2 + At(p * 5.1f + Vector3(7, 3, 1))) / 3; }

private:
    // Eases t with zero slope at 0 and 1, so neighbouring cells meet without a visible crease;
    // 0.25 becomes about 0.156.
    static float Smooth(float t) { return t * t * (3 - 2 * t); }
    float Lattice(int x, int y, int z) const {
        // The coordinates become unsigned first, so negative ones and overflowing products wrap in
        // a defined way.
        std::uint32_t h = seed ^ (static_cast<std::uint32_t>(x) * 73856093u) ^ (static_cast<std::uint32_t>(y) * 19349663u) ^
                          (static_cast<std::uint32_t>(z) * 83492791u);
        h ^= h >> 13;
        h *= 0x5bd1e995u;
        h ^= h >> 15;
        // The low 16 bits over 65535 give a value from 0 to 1, both ends included.
        return static_cast<float>(h & 0xffffu) / 65535.0f;
    }
    std::uint32_t seed;
};

// A sphere from an icosahedron whose faces are split in four, twice.
Engine::Mesh Icosphere() {
    // The golden ratio: with it the twelve points below are the corners of a regular icosahedron.
    const float t = (1 + std::sqrt(5.0f)) / 2;
    std::vector<Vector3> points = {{-1, t, 0}, {1, t, 0}, {-1, -t, 0}, {1, -t, 0}, {0, -1, t}, {0, 1, t},
                                   {0, -1, -t}, {0, 1, -t}, {t, 0, -1}, {t, 0, 1}, {-t, 0, -1}, {-t, 0, 1}};
    std::vector<std::array<int, 3>> faces = {{0, 11, 5}, {0, 5, 1},  {0, 1, 7},   {0, 7, 10}, {0, 10, 11}, {1, 5, 9}, {5, 11, 4},
                                             {11, 10, 2}, {10, 7, 6}, {7, 1, 8},  {3, 9, 4},  {3, 4, 2},   {3, 2, 6}, {3, 6, 8},
                                             {3, 8, 9},  {4, 9, 5},  {2, 4, 11}, {6, 2, 10}, {8, 6, 7},   {9, 8, 1}};
    // The corners start about 1.9 from the centre; they are brought to length 1 here and scaled to
    // RADIUS after the splitting.
    for (Vector3& point : points) point = point.normalized();
    for (int level = 0; level < SUBDIVISIONS; ++level) {
        // Two faces share each edge. Remembering its midpoint lets both use one vertex, so the
        // counts go from 12 points and 20 faces to 42 and 80, then 162 and 320.
        std::map<std::pair<int, int>, int> middles;
        auto middle = [&](int a, int b) {
            // The smaller index goes first, so edge (3, 7) and edge (7, 3) find the same entry.
            // minmax returns references to a and b, which outlive the key's use here.
            const auto key = std::minmax(a, b);
            if (const auto found = middles.find(key); found != middles.end()) return found->second;
            // The midpoint of a chord lies inside the sphere; normalizing pushes it out to the
            // surface, which makes each level rounder.
            points.push_back(((points[static_cast<std::size_t>(a)] + points[static_cast<std::size_t>(b)]) * 0.5f).normalized());
            const int made = static_cast<int>(points.size()) - 1;
            middles[key] = made;
            return made;
        };
        std::vector<std::array<int, 3>> split;
        for (const auto& f : faces) {
            const int ab = middle(f[0], f[1]), bc = middle(f[1], f[2]), ca = middle(f[2], f[0]);
            // Three corner triangles and the middle one, each listed in the parent's winding so
            // that the faces keep pointing the same way.
            split.push_back({f[0], ab, ca});
            split.push_back({f[1], bc, ab});
            split.push_back({f[2], ca, bc});
            split.push_back({ab, bc, ca});
        }
        faces = std::move(split);
    }
    Engine::Mesh mesh;
    for (const Vector3& point : points) mesh.AddVertex(point * RADIUS);
    for (const auto& f : faces) mesh.AddTriangle(f[0], f[1], f[2]);
    return mesh;
}

// Picks one colour for a face from its unit direction. The noise value n, from 0 to 1, breaks up
// the borders in each style; craters matter to ROCKY alone.
Color32 SurfaceColor(const PlanetLook& look, Vector3 direction, const Noise& noise, const std::vector<Vector3>& craters) {
    const float n = noise.Fractal(direction);
    const float latitude = std::fabs(direction.y);
    switch (look.style) {
        case Style::OCEAN: {
            // The polar cap begins between latitude 0.74 (n = 1) and 0.86 (n = 0), which gives it
            // a ragged edge.
            if (latitude > 0.86f - 0.12f * n) return look.accent;
            // Land starts at n = 0.55 in the plain second colour and turns browner from 0.62 on: n
            // = 0.7 mixes in 0.32, and the cap of 0.6 is reached at 0.77.
            if (n > 0.55f) return Mix(look.second, Color32{170, 140, 90, 255}, std::clamp((n - 0.62f) * 4, 0.0f, 0.6f));
            return Mix(look.base, Color32{20, 60, 140, 255}, std::clamp((0.5f - n) * 1.2f, 0.0f, 0.5f));
        }
        case Style::ROCKY: {
            for (const Vector3& crater : craters) {
                // Both are unit vectors, so this is the cosine of the angle between them: the
                // floor reaches to about 13 degrees from the crater's centre and the rim to about
                // 18. Where craters overlap, the first in the list that covers the face decides.
                const float closeness = Vector3::Dot(direction, crater);
                if (closeness > 0.975f) return Mix(look.accent, look.base, 0.25f);
                if (closeness > 0.95f) return look.accent;
            }
            return n > 0.52f ? look.second : Mix(look.base, look.second, n * 0.6f);
        }
        case Style::BANDED: {
            const float band = direction.y * 4.5f + (n - 0.5f) * 1.3f;
            // Masking with 3 keeps the index in 0 to 3 for negative bands too, where % would give
            // a negative index. With n = 0.5, y = -0.1 gives band -0.45, floor -1, index 3: the
            // accent.
            const int index = static_cast<int>(std::floor(band)) & 3;
            const Color32 bands[4] = {look.base, look.second, look.base, look.accent};
            return Mix(bands[index], look.base, std::clamp((n - 0.5f) * 0.6f, 0.0f, 0.3f));
        }
        case Style::ICY: {
            if (latitude > 0.7f || n > 0.66f) return look.second;
            return n < 0.32f ? look.accent : look.base;
        }
        case Style::LAVA: {
            // Distance from the middle of the field. The surface where n crosses 0.5 forms thin
            // winding lines, coloured as cracks with a dimmer border: n = 0.52 is crack, n = 0.55
            // border.
            const float crack = std::fabs(n - 0.5f);
            if (crack < 0.035f) return look.second;
            if (crack < 0.07f) return Mix(look.second, look.base, 0.55f);
            return n > 0.5f ? look.accent : look.base;
        }
    }
    return look.base;
}

// A flat ring about the globe in its equator's plane, seen from both sides.
void AddRing(Engine::Mesh& mesh, const PlanetLook& look) {
    const float inner = RADIUS * 1.3f, outer = RADIUS * 1.75f;
    // The ring's vertices go behind those already in the mesh, so its indices are offset by the
    // count before adding.
    const int first = static_cast<int>(mesh.vertices.size());
    for (int i = 0; i < RING_SEGMENTS; ++i) {
        const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / RING_SEGMENTS;
        const float cx = std::cos(angle), cz = std::sin(angle);
        // Inner and outer vertices alternate, so segment i owns first + 2i and first + 2i + 1.
        mesh.AddVertex({cx * inner, 0, cz * inner});
        mesh.AddVertex({cx * outer, 0, cz * outer});
    }
    for (int i = 0; i < RING_SEGMENTS; ++i) {
        const int a = first + 2 * i, b = a + 1;
        // The modulo closes the ring: the last segment, 47, joins back to the vertices of segment
        // 0.
        const int c = first + 2 * ((i + 1) % RING_SEGMENTS), d = c + 1;
        const Color32 shade = i % 2 == 0 ? look.ringColor : Mix(look.ringColor, look.base, 0.3f);
        // The first two triangles cover the segment; the other two are the same ones with reversed
        // winding, for the view from the other side.
        for (const std::array<int, 3>& face : {std::array<int, 3>{a, b, c}, {b, d, c}, {a, c, b}, {b, c, d}}) {
            mesh.AddTriangle(face[0], face[1], face[2]);
            mesh.faceColors.push_back(Color32{shade.r, shade.g, shade.b, 225});
        }
    }
}

}  // namespace

PlanetLook LookOf(int planetIndex) {
    const int count = static_cast<int>(LOOKS.size());
    // C++ % keeps the sign of the dividend, so the count is added before the second %: index 20
    // gives row 0 and -1 gives row 19.
    return LOOKS[static_cast<std::size_t>(((planetIndex % count) + count) % count)];
}

std::shared_ptr<const Engine::Mesh> BuildPlanetMesh(int planetIndex) {
    const PlanetLook look = LookOf(planetIndex);
    // Each planet has its own fixed generator, so the map never changes between runs.
    Engine::RandomGenerator random(static_cast<std::uint32_t>(7919 * (planetIndex + 1)));
    const Noise noise(static_cast<std::uint32_t>(104729 * (planetIndex + 3)));
    std::vector<Vector3> craters;
    // Drawn for every style, although SurfaceColor reads them for ROCKY alone.
    for (int i = 0; i < 9; ++i) {
        craters.push_back(Vector3(random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f)).normalized());
    }
    auto mesh = std::make_shared<Engine::Mesh>(Icosphere());
    mesh->faceColors.reserve(mesh->triangles.size());
    for (const auto& t : mesh->triangles) {
        // The sum of the corners points the same way as their average, so normalizing makes a
        // division by three needless.
        const Vector3 centre = (mesh->vertices[static_cast<std::size_t>(t[0])] + mesh->vertices[static_cast<std::size_t>(t[1])] +
                                mesh->vertices[static_cast<std::size_t>(t[2])])
                                   .normalized();
        mesh->faceColors.push_back(SurfaceColor(look, centre, noise, craters));
    }
    // Added after the loop: ring faces present earlier would have been coloured as globe surface,
    // and then given a second colour by AddRing.
    if (look.ring) AddRing(*mesh, look);
    return mesh;
}

}  // namespace Ondara::PlanetModels
