/*
 * Builds meshes in two ways: round shapes by turning a profile about the Y axis, flat ones from
 * square faces. The Make functions describe a profile as a list of points, partly through AddArc,
 * and Revolve turns it into vertices and triangles. Both ways wind their triangles alike relative
 * to the outward normal, which depends on profiles running the right way round and on how a face's
 * axes are chosen. The shapes without parameters are built on first use, kept in function-local
 * statics and handed out as shared pointers to const meshes.
 */
#include "engine/render/Primitives.h"

#include <cmath>

#include "engine/math/MathUtils.h"

namespace engine::Primitives {

namespace {

// One point of a profile turned about the Y axis: distance from the axis, height, the profile's
// outward normal in that half-plane and the texture's v. A point that does not join the previous one
// starts a new strip (a hard edge).
struct ProfilePoint {
    float radius;
    float y;
    Vector2 normal;  // (outward from the axis, up)
    float v;
    bool joinsPrevious = true;
};

// Lays one ring of vertices per profile point and joins neighbouring rings with quads. The profile
// has to run with the solid on its left when drawn with the radius to the right and height up, as
// from the bottom pole by the outside to the top, or the triangles face inward. segments must be
// above zero, as it is a divisor.
Mesh Revolve(const std::vector<ProfilePoint>& profile, int segments) {
    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;
    // One more than the segments: the seam's vertices are doubled so that u can end at 1 there
    // while it starts at 0. With 32 segments a ring is 33 long, so vertex 5 of ring 2 has index
    // 71.
    const uint32_t ring = static_cast<uint32_t>(segments + 1);
    for (const ProfilePoint& p : profile)
        for (int j = 0; j <= segments; ++j) {
            const float angle = 2.0f * Mathf::kPi * static_cast<float>(j) / static_cast<float>(segments);
            const float c = std::cos(angle), s = std::sin(angle);
            vertices.push_back({{p.radius * c, p.y, p.radius * s},
                                glm::normalize(Vector3(p.normal.x * c, p.normal.y, p.normal.x * s)),
                                {static_cast<float>(j) / static_cast<float>(segments), p.v}});
        }
    for (uint32_t i = 1; i < profile.size(); ++i) {
        if (!profile[i].joinsPrevious) continue;
        for (uint32_t j = 0; j < static_cast<uint32_t>(segments); ++j) {
            const uint32_t a = (i - 1) * ring + j, b = a + 1, d = i * ring + j, c = d + 1;
            // At a pole one ring is a point: only one of the quad's two triangles has area.
            if (profile[i].radius > 1e-6f) indices.insert(indices.end(), {a, d, c});
            if (profile[i - 1].radius > 1e-6f) indices.insert(indices.end(), {a, c, b});
        }
    }
    return Mesh(std::move(vertices), std::move(indices));
}

// A quarter circle of the capsule or sphere: from angle `from` to `to` (radians above the equator).
void AddArc(std::vector<ProfilePoint>& profile, float radius, float centreY, float from, float to, int steps,
            float vFrom, float vTo) {
    // Gives steps + 1 points, both ends included, so steps must be above zero. The unit vector n
    // serves as both the offset from the arc's centre and the normal.
    for (int i = 0; i <= steps; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(steps);
        const float angle = from + (to - from) * t;
        const Vector2 n(std::cos(angle), std::sin(angle));
        profile.push_back({radius * n.x, centreY + radius * n.y, n, vFrom + (vTo - vFrom) * t});
    }
}

// Four corners of a flat face seen from outside: u is right and v is up for a viewer facing it.
void AddFace(std::vector<Vertex>& vertices, std::vector<uint32_t>& indices, Vector3 normal, Vector3 u,
             Vector3 v, float halfSize) {
    const auto base = static_cast<uint32_t>(vertices.size());
    // halfSize is both the face's half width and its distance from the origin, which suits a cube;
    // Quad and Plane flatten that offset away afterwards.
    const Vector3 c = normal * halfSize;
    u *= halfSize;
    v *= halfSize;
    vertices.push_back({c - u - v, normal, {0, 0}});
    vertices.push_back({c + u - v, normal, {1, 0}});
    vertices.push_back({c + u + v, normal, {1, 1}});
    vertices.push_back({c - u + v, normal, {0, 1}});
    // This order faces outward only if u cross v points against the normal, as x cross y does for
    // the -z face. A new face has to keep to that.
    indices.insert(indices.end(), {base, base + 2, base + 1, base, base + 3, base + 2});
}

template <class Make>
std::shared_ptr<const Mesh> Shared(Make make) {
    return std::make_shared<const Mesh>(make());
}

}  // namespace

Mesh MakeSphere(float radius, int segments, int rings) {
    std::vector<ProfilePoint> profile;
    AddArc(profile, radius, 0.0f, -Mathf::kPi / 2, Mathf::kPi / 2, rings, 0.0f, 1.0f);
    return Revolve(profile, segments);
}

Mesh MakeCapsule(float radius, float height, int segments, int ringsPerCap) {
    const float half = std::max(height * 0.5f - radius, 0.0f);
    std::vector<ProfilePoint> profile;
    AddArc(profile, radius, -half, -Mathf::kPi / 2, 0.0f, ringsPerCap, 0.0f, 0.25f);
    AddArc(profile, radius, half, 0.0f, Mathf::kPi / 2, ringsPerCap, 0.75f, 1.0f);
    return Revolve(profile, segments);
}

Mesh MakeCylinder(float radius, float height, int segments) {
    const float h = height * 0.5f;
    const Vector2 down(0, -1), side(1, 0), up(0, 1);
    // Each rim is listed twice, with the cap's normal and with the side's, and the second doesn't
    // join the first, so the edge is shaded sharp. With 32 segments this makes 6 rings of 33
    // vertices and 128 triangles.
    return Revolve({{0, -h, down, 0},
                    {radius, -h, down, 0},
                    {radius, -h, side, 0, false},
                    {radius, h, side, 1},
                    {radius, h, up, 1, false},
                    {0, h, up, 1}},
                   segments);
}

Mesh MakeTorus(float ringRadius, float tubeRadius, int segments, int sides) {
    std::vector<ProfilePoint> profile;
    // The last point falls on the first to close the tube, but with v at 1 instead of 0, so the
    // texture doesn't run backwards across the final strip.
    for (int i = 0; i <= sides; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(sides);
        const Vector2 n(std::cos(2 * Mathf::kPi * t), std::sin(2 * Mathf::kPi * t));
        profile.push_back({ringRadius + tubeRadius * n.x, tubeRadius * n.y, n, t});
    }
    return Revolve(profile, segments);
}

std::shared_ptr<const Mesh> Cube() {
    // Faces don't share corners, since each needs its own normals and texture coordinates: 24
    // vertices and 36 indices.
    static const auto mesh = Shared([] {
        std::vector<Vertex> vertices;
        std::vector<uint32_t> indices;
        const Vector3 x(1, 0, 0), y(0, 1, 0), z(0, 0, 1);
        AddFace(vertices, indices, -z, x, y, 0.5f);
        AddFace(vertices, indices, z, -x, y, 0.5f);
        AddFace(vertices, indices, x, z, y, 0.5f);
        AddFace(vertices, indices, -x, -z, y, 0.5f);
        AddFace(vertices, indices, y, x, z, 0.5f);
        AddFace(vertices, indices, -y, x, -z, 0.5f);
        return Mesh(std::move(vertices), std::move(indices));
    });
    return mesh;
}

std::shared_ptr<const Mesh> Sphere() {
    static const auto mesh = Shared([] { return MakeSphere(0.5f, 32, 16); });
    return mesh;
}

std::shared_ptr<const Mesh> Capsule() {
    static const auto mesh = Shared([] { return MakeCapsule(0.5f, 2.0f, 32, 8); });
    return mesh;
}

std::shared_ptr<const Mesh> Cylinder() {
    static const auto mesh = Shared([] { return MakeCylinder(0.5f, 2.0f, 32); });
    return mesh;
}

std::shared_ptr<const Mesh> Torus() {
    static const auto mesh = Shared([] { return MakeTorus(0.4f, 0.1f, 48, 16); });
    return mesh;
}

std::shared_ptr<const Mesh> Quad() {
    static const auto mesh = Shared([] {
        std::vector<Vertex> vertices;
        std::vector<uint32_t> indices;
        AddFace(vertices, indices, {0, 0, -1}, {1, 0, 0}, {0, 1, 0}, 0.5f);
        // AddFace set the face half a unit out along -Z; this brings it back through the origin.
        for (Vertex& v : vertices) v.position.z = 0.0f;
        return Mesh(std::move(vertices), std::move(indices));
    });
    return mesh;
}

std::shared_ptr<const Mesh> Plane() {
    static const auto mesh = Shared([] {
        std::vector<Vertex> vertices;
        std::vector<uint32_t> indices;
        AddFace(vertices, indices, {0, 1, 0}, {1, 0, 0}, {0, 0, 1}, 5.0f);
        // A half size of 5 also lifted the face to y = 5, so it is lowered to the ground plane
        // here.
        for (Vertex& v : vertices) v.position.y = 0.0f;
        return Mesh(std::move(vertices), std::move(indices));
    });
    return mesh;
}

}  // namespace engine::Primitives
