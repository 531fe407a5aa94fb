/*
 * Checks the geometry of the built-in meshes: their bounds, the winding of their triangles and the
 * direction of their normals. One table pairs each shape's maker with its expected size, and the
 * tests walk that table, naming the shape in any failure. The last test picks shapes by their
 * index, so the order of the table matters.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "engine/render/Primitives.h"

namespace {

using engine::Mesh;
using engine::Vector3;

struct Shape {
    const char* name;
    std::shared_ptr<const Mesh> (*make)();
    Vector3 size;
};

const Shape kShapes[] = {
    {"cube", engine::Primitives::Cube, {1, 1, 1}},
    {"sphere", engine::Primitives::Sphere, {1, 1, 1}},
    {"capsule", engine::Primitives::Capsule, {1, 2, 1}},
    {"cylinder", engine::Primitives::Cylinder, {1, 2, 1}},
    {"torus", engine::Primitives::Torus, {1, 0.2f, 1}},
    {"quad", engine::Primitives::Quad, {1, 1, 0}},
    {"plane", engine::Primitives::Plane, {10, 0, 10}},
};

TEST(Primitives, SizesAreTheDocumentedOnes) {
    for (const Shape& shape : kShapes) {
        SCOPED_TRACE(shape.name);
        const engine::Bounds& b = shape.make()->bounds();
        EXPECT_NEAR(b.size().x, shape.size.x, 1e-4f);
        EXPECT_NEAR(b.size().y, shape.size.y, 1e-4f);
        EXPECT_NEAR(b.size().z, shape.size.z, 1e-4f);
        EXPECT_NEAR(glm::length(b.center), 0.0f, 1e-4f);
    }
}

// Culling keeps a triangle by its winding: every triangle must wind counter-clockwise about the
// normals of its corners, or a face would vanish (or show its inside).
TEST(Primitives, EveryTriangleWindsAboutItsOutwardNormal) {
    for (const Shape& shape : kShapes) {
        SCOPED_TRACE(shape.name);
        const Mesh& mesh = *shape.make();
        const auto& v = mesh.vertices();
        const auto& idx = mesh.indices();
        ASSERT_EQ(idx.size() % 3, 0u);
        int flat = 0;
        for (size_t i = 0; i < idx.size(); i += 3) {
            // The largest index is checked before any vertex is read, and a failure ends the test,
            // so the lookups below stay in range.
            ASSERT_LT(std::max({idx[i], idx[i + 1], idx[i + 2]}), v.size());
            const Vector3 a = v[idx[i]].position, b = v[idx[i + 1]].position, c = v[idx[i + 2]].position;
            const Vector3 face = glm::cross(b - a, c - a);
            // The cross product is as long as twice the triangle's area. Without area there is no
            // winding to test, so such triangles are counted and reported once after the loop.
            if (glm::length(face) < 1e-9f) {
                ++flat;
                continue;
            }
            // Corner normals can differ on curved shapes. Their sum gives a common direction, and
            // only the sign of the dot product matters.
            const Vector3 normals = v[idx[i]].normal + v[idx[i + 1]].normal + v[idx[i + 2]].normal;
            ASSERT_GT(glm::dot(face, normals), 0.0f) << "triangle " << i / 3;
        }
        EXPECT_EQ(flat, 0) << "triangles without area cost without drawing";
        for (const auto& vertex : v) ASSERT_NEAR(glm::length(vertex.normal), 1.0f, 1e-4f);
    }
}

TEST(Primitives, OutwardNormalsPointAwayFromTheCentre) {
    // The torus is left out because normals on its inner side point toward the centre. The quad
    // and plane pass through the centre, where the dot product is zero, so their normals are
    // compared directly.
    for (const Shape& shape : {kShapes[0], kShapes[1], kShapes[2], kShapes[3]}) {
        SCOPED_TRACE(shape.name);
        for (const auto& vertex : shape.make()->vertices())
            ASSERT_GE(glm::dot(vertex.normal, vertex.position), 0.0f);
    }
    EXPECT_EQ(engine::Primitives::Quad()->vertices()[0].normal, Vector3(0, 0, -1))
        << "faces a camera looking down +Z";
    EXPECT_EQ(engine::Primitives::Plane()->vertices()[0].normal, Vector3(0, 1, 0));
}

}  // namespace
