#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "Engine/Core/Vector3.h"
#include "Engine/Render/DrawList.h"

namespace Engine {

// Triangles over shared corner points, drawn flat: each face takes one shade
// from its own normal, so no vertex normals are kept. A face is seen from the
// side its normal Cross(b - a, c - a) points to.
struct Mesh {
    std::vector<Vector3> vertices;
    std::vector<std::array<int, 3>> triangles;
    // Optional colour per face; empty: the renderer's material colour for all.
    std::vector<Color32> faceColors;

    void AddTriangle(int a, int b, int c) { triangles.push_back({a, b, c}); }
    int AddVertex(Vector3 point) {
        vertices.push_back(point);
        return static_cast<int>(vertices.size()) - 1;
    }
    // Appends another mesh, moved by offset.
    void Append(const Mesh& other, Vector3 offset = Vector3::zero());
    // Smallest and largest corner, zero for an empty mesh.
    Vector3 BoundsMin() const;
    Vector3 BoundsMax() const;
};

// Primitive shapes, centred on the origin unless said otherwise. `segments`
// counts the sides around the y axis; low counts give the low-poly look.
namespace Primitives {

// Unit cube.
Mesh Box();
// Diameter 1; rings are the bands from pole to pole.
Mesh Sphere(int segments = 10, int rings = 6);
// Diameter 1, twenty faces: a rough rock.
Mesh Icosahedron();
// Height 2 along y, radius 0.5, flat caps.
Mesh Cylinder(int segments = 12);
// Height 2 along y, radius 0.5, half spheres as caps.
Mesh Capsule(int segments = 10, int capRings = 3);
// Height 1, base of radius 0.5 at y = -0.5, apex at y = 0.5.
Mesh Cone(int segments = 12);
// 1 x 1 in the xy plane, seen from -z.
Mesh Quad();
// A size x size square on the xz plane, seen from above, cut into cells
// (two triangles each). It bends down away from the centre on a sphere of
// curvatureRadius (0: flat) and is roughened by up to +-roughness in height,
// the same for a given seed.
Mesh Ground(float size, int cells, float curvatureRadius = 0, float roughness = 0, std::uint32_t seed = 1);

}  // namespace Primitives

}  // namespace Engine
