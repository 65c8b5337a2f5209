/*
 * Generates the primitive meshes and checks their winding, extents and repeatability from the raw
 * vertices and triangle indices. A face's normal is the cross product of the two edges leaving its
 * first vertex, so the order of the indices decides which way the face looks.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "Engine/World/Mesh.h"

namespace {

using Engine::Mesh;
using Engine::Vector3;

TEST(PrimitivesTest, EveryFaceLooksOutwardsAndTheShapesHaveTheirSize) {
    const struct {
        std::string name;
        std::function<Mesh()> make;
        // Expected extents, of which x and y are compared, loosely enough for shapes built from
        // few segments.
        Vector3 size;
    } cases[] = {
        {"box", [] { return Engine::Primitives::Box(); }, {1, 1, 1}},
        {"sphere", [] { return Engine::Primitives::Sphere(8, 6); }, {1, 1, 1}},
        {"icosahedron", [] { return Engine::Primitives::Icosahedron(); }, {0.85f, 0.9f, 0.9f}},
        {"cylinder", [] { return Engine::Primitives::Cylinder(8); }, {1, 2, 1}},
        {"capsule", [] { return Engine::Primitives::Capsule(8, 3); }, {1, 2, 1}},
        {"cone", [] { return Engine::Primitives::Cone(10); }, {1, 1, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Mesh mesh = c.make();
        ASSERT_FALSE(mesh.triangles.empty());
        const Vector3 centre = (mesh.BoundsMin() + mesh.BoundsMax()) / 2;
        EXPECT_LT(centre.magnitude(), 1e-4f) << "centred on the origin";
        const Vector3 size = mesh.BoundsMax() - mesh.BoundsMin();
        EXPECT_NEAR(size.y, c.size.y, 0.1f);
        EXPECT_NEAR(size.x, c.size.x, 0.12f);
        for (const auto& t : mesh.triangles) {
            const Vector3 a = mesh.vertices[t[0]], b = mesh.vertices[t[1]], d = mesh.vertices[t[2]];
            const Vector3 normal = Vector3::Cross(b - a, d - a);
            ASSERT_GT(normal.magnitude(), 1e-6f) << "no degenerate face";
            // These shapes are convex, so the line from the centre to a face's middle points
            // outwards. A positive dot product means the normal does too, and swapping two indices
            // would turn it negative.
            EXPECT_GT(Vector3::Dot(normal, (a + b + d) / 3 - centre), 0) << "faces outward";
        }
    }
    // A flat quad has no inside to measure from, so its winding is checked against the z axis
    // instead.
    const Mesh quad = Engine::Primitives::Quad();
    const auto& t = quad.triangles.front();
    EXPECT_LT(Vector3::Cross(quad.vertices[t[1]] - quad.vertices[t[0]], quad.vertices[t[2]] - quad.vertices[t[0]]).z, 0)
        << "a quad is seen from -z";
}

TEST(PrimitivesTest, GroundFacesUpAndBendsAwayFromItsCentre) {
    const Mesh flat = Engine::Primitives::Ground(10, 4);
    // 4 by 4 cells of two triangles each make 32.
    EXPECT_EQ(flat.triangles.size(), 32u);
    EXPECT_EQ(flat.BoundsMax().y, 0);
    const Mesh curved = Engine::Primitives::Ground(40, 8, 60, 0.2f, 7);
    for (const auto& t : curved.triangles) {
        const Vector3 a = curved.vertices[t[0]], b = curved.vertices[t[1]], d = curved.vertices[t[2]];
        EXPECT_GT(Vector3::Cross(b - a, d - a).y, 0);
    }
    EXPECT_LT(curved.BoundsMin().y, -3) << "the corners drop on the curve";
    EXPECT_GT(curved.BoundsMax().y, -0.3f) << "the centre stays near zero";
    // All arguments match those of the curved mesh, so a vertex that differs would mean the
    // roughness depends on something besides them.
    const Mesh again = Engine::Primitives::Ground(40, 8, 60, 0.2f, 7);
    EXPECT_EQ(again.vertices[13], curved.vertices[13]) << "the same seed roughens alike";
}

}  // namespace
