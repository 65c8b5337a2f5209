/*
 * Builds triangle meshes in code and joins or measures them. The round shapes describe a profile
 * from bottom to top, which Lathe turns about the y axis, while the box, icosahedron, quad and
 * ground place their vertices directly. Triangle corners are ordered so that Cross(b - a, c - a)
 * gives the outward normal, and new faces must keep that order.
 */
#include "Engine/World/Mesh.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Engine {

void Mesh::Append(const Mesh& other, Vector3 offset) {
    // The other mesh's indices count from its own first vertex, so they shift by the number of
    // vertices already here. This must be read before any are added.
    const int base = static_cast<int>(vertices.size());
    const bool coloured = !faceColors.empty() || !other.faceColors.empty();
    // Colours match triangles by index. Once either mesh has them, the older uncoloured faces need
    // default entries first, or the appended colours would land on the wrong faces.
    if (coloured && faceColors.size() < triangles.size()) faceColors.resize(triangles.size());
    for (Vector3 v : other.vertices) vertices.push_back(v + offset);
    for (std::size_t i = 0; i < other.triangles.size(); ++i) {
        const auto& t = other.triangles[i];
        triangles.push_back({t[0] + base, t[1] + base, t[2] + base});
        if (coloured) faceColors.push_back(i < other.faceColors.size() ? other.faceColors[i] : Color32{});
    }
}

Vector3 Mesh::BoundsMin() const {
    if (vertices.empty()) return Vector3::zero();
    // Starting from a real vertex rather than zero keeps the origin out of the bounds when the
    // mesh lies away from it. BoundsMax does the same.
    Vector3 low = vertices.front();
    for (Vector3 v : vertices) low = {std::min(low.x, v.x), std::min(low.y, v.y), std::min(low.z, v.z)};
    return low;
}

Vector3 Mesh::BoundsMax() const {
    if (vertices.empty()) return Vector3::zero();
    Vector3 high = vertices.front();
    for (Vector3 v : vertices) high = {std::max(high.x, v.x), std::max(high.y, v.y), std::max(high.z, v.z)};
    return high;
}

namespace Primitives {

namespace {

constexpr float TAU = 2 * std::numbers::pi_v<float>;

// A point on the circle of radius r at height y; the angle grows from +x
// towards +z.
Vector3 Around(float r, float y, int i, int segments) {
    // Index i equal to segments would repeat the point at 0, so callers stop one short and wrap
    // round.
    const float a = TAU * static_cast<float>(i) / static_cast<float>(segments);
    return {r * std::cos(a), y, r * std::sin(a)};
}

// Quad a-b-c-d as two faces whose normal Cross(b - a, c - a) faces out.
void AddQuad(Mesh& mesh, int a, int b, int c, int d) {
    mesh.AddTriangle(a, b, c);
    mesh.AddTriangle(a, c, d);
}

// Rings of points from the bottom up (each `segments` long, a pole where
// radius is 0), joined side by side; normals face away from the y axis.
Mesh Lathe(const std::vector<std::pair<float, float>>& profile, int segments) {
    Mesh mesh;
    std::vector<int> ringStart;
    for (const auto& [radius, y] : profile) {
        // Rings differ in size, one vertex for a pole and `segments` for the rest, so each start
        // is recorded instead of computed.
        ringStart.push_back(static_cast<int>(mesh.vertices.size()));
        if (radius <= 0) {
            mesh.AddVertex({0, y, 0});
        } else {
            for (int i = 0; i < segments; ++i) mesh.AddVertex(Around(radius, y, i, segments));
        }
    }
    // Adding 1 on the left, rather than subtracting on the right, keeps an empty profile from
    // wrapping the unsigned size.
    for (std::size_t ring = 0; ring + 1 < profile.size(); ++ring) {
        const bool lowPole = profile[ring].first <= 0;
        const bool highPole = profile[ring + 1].first <= 0;
        const int low = ringStart[ring];
        const int high = ringStart[ring + 1];
        for (int i = 0; i < segments; ++i) {
            // The last side joins back to the first point, so the seam shares its vertices.
            const int j = (i + 1) % segments;
            // Two poles in a row span only a piece of the axis, which has no surface.
            if (lowPole && highPole) continue;
            if (lowPole) {
                // A pole band needs one triangle per side, a full band two. A sphere of 8 segments
                // and 4 rings so has 26 vertices and 48 triangles.
                mesh.AddTriangle(low, high + i, high + j);
            } else if (highPole) {
                mesh.AddTriangle(low + i, high, low + j);
            } else {
                AddQuad(mesh, low + i, high + i, high + j, low + j);
            }
        }
    }
    return mesh;
}

// Scrambles the bits so that neighbouring inputs give unrelated outputs. Unsigned overflow wraps
// by definition, so the same input gives the same result everywhere.
std::uint32_t Hash(std::uint32_t x) {
    x ^= x >> 16;
    x *= 0x7feb352dU;
    x ^= x >> 15;
    x *= 0x846ca68bU;
    x ^= x >> 16;
    return x;
}

}  // namespace

Mesh Box() {
    Mesh mesh;
    // Each face has its own corners, so faces stay flat.
    const Vector3 faces[6][4] = {
        {{0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}, {0.5f, -0.5f, 0.5f}},      // +x
        {{-0.5f, -0.5f, 0.5f}, {-0.5f, 0.5f, 0.5f}, {-0.5f, 0.5f, -0.5f}, {-0.5f, -0.5f, -0.5f}},  // -x
        {{-0.5f, 0.5f, -0.5f}, {-0.5f, 0.5f, 0.5f}, {0.5f, 0.5f, 0.5f}, {0.5f, 0.5f, -0.5f}},      // +y
        {{-0.5f, -0.5f, 0.5f}, {-0.5f, -0.5f, -0.5f}, {0.5f, -0.5f, -0.5f}, {0.5f, -0.5f, 0.5f}},  // -y
        {{0.5f, -0.5f, 0.5f}, {0.5f, 0.5f, 0.5f}, {-0.5f, 0.5f, 0.5f}, {-0.5f, -0.5f, 0.5f}},      // +z
        {{-0.5f, -0.5f, -0.5f}, {-0.5f, 0.5f, -0.5f}, {0.5f, 0.5f, -0.5f}, {0.5f, -0.5f, -0.5f}},  // -z
    };
    for (const auto& face : faces) {
        const int a = mesh.AddVertex(face[0]);
        mesh.AddVertex(face[1]);
        mesh.AddVertex(face[2]);
        mesh.AddVertex(face[3]);
        // The four corners were added in a row, so they sit at a to a + 3.
        AddQuad(mesh, a, a + 1, a + 2, a + 3);
    }
    return mesh;
}

Mesh Sphere(int segments, int rings) {
    // Fewer than three sides enclose no volume, and fewer than two rings leave nothing between the
    // poles.
    segments = std::max(3, segments);
    rings = std::max(2, rings);
    std::vector<std::pair<float, float>> profile;
    for (int ring = 0; ring <= rings; ++ring) {
        const float polar = std::numbers::pi_v<float> * static_cast<float>(ring) / static_cast<float>(rings);
        // The end radii are set to exactly 0 because the sine of a rounded pi may not be, and
        // Lathe recognises a pole by its radius.
        const float radius = ring == 0 || ring == rings ? 0 : 0.5f * std::sin(polar);
        // The minus sign makes the profile climb from -0.5 to 0.5, the order Lathe needs for
        // outward normals.
        profile.emplace_back(radius, -0.5f * std::cos(polar));
    }
    return Lathe(profile, segments);
}

Mesh Icosahedron() {
    Mesh mesh;
    const float t = (1 + std::sqrt(5.0f)) / 2;
    // A corner such as (-1, t, 0) has length sqrt(1 + t x t), about 1.902, so this scale of about
    // 0.263 puts all twelve at radius 0.5.
    const float s = 0.5f / std::sqrt(1 + t * t);
    const Vector3 corners[12] = {{-1, t, 0}, {1, t, 0}, {-1, -t, 0}, {1, -t, 0}, {0, -1, t}, {0, 1, t},
                                 {0, -1, -t}, {0, 1, -t}, {t, 0, -1}, {t, 0, 1}, {-t, 0, -1}, {-t, 0, 1}};
    for (Vector3 c : corners) mesh.AddVertex(c * s);
    const int faces[20][3] = {{0, 11, 5}, {0, 5, 1},  {0, 1, 7},   {0, 7, 10}, {0, 10, 11}, {1, 5, 9}, {5, 11, 4},
                              {11, 10, 2}, {10, 7, 6}, {7, 1, 8},  {3, 9, 4},  {3, 4, 2},   {3, 2, 6}, {3, 6, 8},
                              {3, 8, 9},  {4, 9, 5},  {2, 4, 11}, {6, 2, 10}, {8, 6, 7},   {9, 8, 1}};
    for (const auto& f : faces) {
        // Keep every normal facing out, whatever the table's winding.
        const Vector3 a = mesh.vertices[f[0]], b = mesh.vertices[f[1]], c = mesh.vertices[f[2]];
        // The solid is centred on the origin, so the sum of the corners points out through the
        // face. A negative product means the normal points inwards, and swapping two corners turns
        // it round.
        const bool outward = Vector3::Dot(Vector3::Cross(b - a, c - a), a + b + c) > 0;
        if (outward) {
            mesh.AddTriangle(f[0], f[1], f[2]);
        } else {
            mesh.AddTriangle(f[0], f[2], f[1]);
        }
    }
    return mesh;
}

Mesh Cylinder(int segments) {
    segments = std::max(3, segments);
    // Radius 0.5 and height 2. The poles at both ends close the caps, which share their rim
    // vertices with the side.
    return Lathe({{0, -1}, {0.5f, -1}, {0.5f, 1}, {0, 1}}, segments);
}

Mesh Capsule(int segments, int capRings) {
    segments = std::max(3, segments);
    capRings = std::max(1, capRings);
    std::vector<std::pair<float, float>> profile{{0, -1}};
    for (int ring = 1; ring <= capRings; ++ring) {
        const float a = std::numbers::pi_v<float> / 2 * static_cast<float>(ring) / static_cast<float>(capRings);
        // The lower cap is a half ball centred at y = -0.5. With two rings, the first lies at 45
        // degrees with radius 0.354 and y -0.854, the second at radius 0.5 and y -0.5.
        profile.emplace_back(0.5f * std::sin(a), -0.5f - 0.5f * std::cos(a));
    }
    // Counting down runs from the widest ring to the top, so the profile keeps climbing. The band
    // between the two widest rings becomes the straight side, from -0.5 to 0.5.
    for (int ring = capRings; ring >= 1; --ring) {
        const float a = std::numbers::pi_v<float> / 2 * static_cast<float>(ring) / static_cast<float>(capRings);
        profile.emplace_back(0.5f * std::sin(a), 0.5f + 0.5f * std::cos(a));
    }
    profile.emplace_back(0, 1);
    return Lathe(profile, segments);
}

Mesh Cone(int segments) {
    segments = std::max(3, segments);
    return Lathe({{0, -0.5f}, {0.5f, -0.5f}, {0, 0.5f}}, segments);
}

Mesh Quad() {
    Mesh mesh;
    mesh.AddVertex({-0.5f, -0.5f, 0});
    mesh.AddVertex({-0.5f, 0.5f, 0});
    mesh.AddVertex({0.5f, 0.5f, 0});
    mesh.AddVertex({0.5f, -0.5f, 0});
    // This order makes the normal point along -z, towards a viewer who looks along +z.
    AddQuad(mesh, 0, 1, 2, 3);
    return mesh;
}

Mesh Ground(float size, int cells, float curvatureRadius, float roughness, std::uint32_t seed) {
    cells = std::max(1, cells);
    Mesh mesh;
    const float step = size / static_cast<float>(cells);
    const float half = size / 2;
    // Lays (cells + 1) x (cells + 1) vertices row by row, centred on the origin, so a cell's
    // corners can be found by index alone.
    for (int row = 0; row <= cells; ++row) {
        for (int column = 0; column <= cells; ++column) {
            const float x = -half + step * static_cast<float>(column);
            const float z = -half + step * static_cast<float>(row);
            float y = 0;
            if (curvatureRadius > 0) {
                // The ground is the top of a ball touching y = 0 at the centre: with radius 100, a
                // point 60 out drops to 80 - 100 = -20. The cap keeps the root's argument from
                // going negative beyond the ball's edge.
                const float d2 = std::min(x * x + z * z, curvatureRadius * curvatureRadius);
                y = std::sqrt(curvatureRadius * curvatureRadius - d2) - curvatureRadius;
            }
            if (roughness > 0) {
                // The height depends only on seed, row and column, so the same arguments rebuild
                // the same ground.
                const std::uint32_t h = Hash(seed * 73856093U ^ static_cast<std::uint32_t>(row) * 19349663U ^
                                             static_cast<std::uint32_t>(column) * 83492791U);
                // The remainder runs from 0 to 2000, which maps to -1 to 1 before roughness scales
                // it.
                y += roughness * (static_cast<float>(h % 2001) / 1000.0f - 1);
            }
            mesh.AddVertex({x, y, z});
        }
    }
    const int width = cells + 1;
    for (int row = 0; row < cells; ++row) {
        for (int column = 0; column < cells; ++column) {
            const int a = row * width + column;
            // Alternate the diagonal so the facets do not line up in stripes.
            if ((row + column) % 2 == 0) {
                // With 2 cells a row holds 3 vertices, so cell 0 becomes (0, 3, 4) and (0, 4, 1),
                // while cell 1 is cut the other way into (1, 4, 2) and (2, 4, 5). Both orders keep
                // the normals facing up.
                mesh.AddTriangle(a, a + width, a + width + 1);
                mesh.AddTriangle(a, a + width + 1, a + 1);
            } else {
                mesh.AddTriangle(a, a + width, a + 1);
                mesh.AddTriangle(a + 1, a + width, a + width + 1);
            }
        }
    }
    return mesh;
}

}  // namespace Primitives

}  // namespace Engine
